/*
 * Builds one shop item as a single button whose behaviour follows the mark on show. Each mark
 * starts hidden and carries a hook that fires when it is shown; the hook writes the mark's role,
 * meaning action, button name and background, into the cell. The shop therefore has to switch
 * marks and nothing else, and the button changes with them.
 */
#include "scenes/meta/ShopCell.h"

#include "scenes/kit/Kit.h"
#include "flow/GameplayController.h"
#include "meta/ShopController.h"
#include "ui/tween/OnEnabledSceneObject.h"

#include <memory>

namespace scenes {
namespace {

using game::ShopController;

/// How a cell looks and acts while one of its marks is shown.
struct Role {
  std::string name;  ///< Of its button. Empty for a cell that does nothing.
  Action onTap;
  const char* background = "ui/frame/cell";
};

/// The whole cell is one button, and whichever mark the shop shows decides what it does.
class Cell final {
 public:
  // The handler calls through the pointer, so a later role can swap the action without touching
  // the button.
  explicit Cell(Node node)
      : node_(node), button_(kit::pressable(node, {}, [tap = onTap_] { (*tap)(); })) {}

  Node addMark(Node parent, Role role) const {
    const Node mark = kit::box(parent, "Mark", kit::at(0, 22, 72, 28, Anchor::bottom)).hidden();
    // Holds copies of the cell and the role, because both locals are gone when the mark is shown.
    mark.add<game::OnEnabledSceneObject>().onStart.add([cell = *this, role] { cell.take(role); });
    return mark;
  }

 private:
  void take(const Role& role) const {
    *onTap_ = role.onTap;
    button_->name = role.name;
    // A role without a name also has no action here, so the button is turned off and cannot call
    // an empty one.
    button_->interactable = !role.name.empty();
    node_->get<Image>()->setPicture(role.background);
  }

  // Declared first because the initializer of button_ captures it, and members are initialized in
  // order of declaration. Shared, so that copies of the cell and the click handler see the same
  // action.
  std::shared_ptr<Action> onTap_ = std::make_shared<Action>();
  Node node_;
  Ref<Button> button_;
};

/// The words are the mark's first child, where the shop writes a price.
void fillTag(Node mark, std::string_view icon, std::string words, Color color) {
  mark.add<Image>("ui/frame/round", color);
  kit::label(mark, std::move(words), {.rect = kit::at(10, 0, 50, 26), .size = 18});
  kit::icon(mark, icon, {10, 0}, 26, Anchor::left);
}

// Looks the panel up at the time of the tap, so it need not exist yet when the shop is built.
void openRoulette() { game::GameplayController::instance->gachaPanel->setActive(true); }

}  // namespace

void addShopCell(Node row, float x, const std::string& icon, ShopController& shop,
                 const ShopOperations& operations) {
  const Node node = kit::picture(row, "ui/frame/cell", {.position = {x, 0}, .size = kShopCellSize});
  const Cell cell(node);
  // Wraps a shop method so that it receives this cell's node.
  const auto onCell = [&shop, node](ShopOperations::Operation operation) -> Action {
    return boundTo(&shop, [&shop, node, operation] { (shop.*operation)(node); });
  };
  const std::string buy = "buy" + operations.family;
  kit::icon(node, icon, {0, 15});

  // In the order of game::PriceKind.
  const Node locked = kit::box(node, "Locked").hidden();
  // The marks all have the same name, so their order under `locked` is what tells them apart.
  // Moving one of the calls below would pair a price kind with the wrong tag.
  const auto addTag = [&](Role role, const char* picture, const char* words, Color color) {
    fillTag(cell.addMark(locked, std::move(role)), picture, words, color);
  };
  addTag({buy + "ByCoin", onCell(operations.buyByCoin)}, "ui/coin", "", palette::night);
  addTag({buy + "ByReward", onCell(operations.buyByReward)}, "ui/mark/video", "Free",
         palette::purple);
  addTag({buy + "ByDiamond", onCell(operations.buyByDiamond)}, "ui/gem", "", palette::night);
  addTag({"openSpin", kit::call(shop, &ShopController::openSpin)}, "ui/icon/wheel", "Spin",
         palette::blue);
  addTag({"open:gachaPanel", openRoulette}, "ui/icon/gift", "Prize", palette::red);
  addTag({"openDailyPanel", kit::call(shop, &ShopController::openDailyPanel)}, "ui/icon/daily",
         "Daily", palette::gold);

  // This mark and the next are children of the cell itself, so hiding `locked` leaves them alone.
  const Role owned{"choose" + operations.family, onCell(operations.choose), "ui/frame/cellBlue"};
  kit::print(cell.addMark(node, owned), "Owned", {.size = 18});
  // With no name given, this role makes the cell untappable while the mark shows.
  kit::icon(cell.addMark(node, {.background = "ui/frame/cellGold"}), "ui/mark/tick", {0, 1}, 32);
}

}  // namespace scenes

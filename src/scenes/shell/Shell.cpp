/*
 * Builds the UI that lies over the game, together with the sounds and effect pools it uses.
 * UIController is created first, and each later step fills in one of its fields or adds to its
 * canvas. The order of the steps on the canvas is also the drawing order, so it decides which
 * panel covers or blocks which.
 */
#include "scenes/shell/Shell.h"

#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellPanels.h"
#include "ui/SetupUIPlatform.h"
#include "ui/SoundController.h"
#include "ui/UIController.h"
#include "ui/tween/TweenScalar.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Particles.h"

namespace scenes {
namespace {

using game::UIController;

constexpr int kEffectOrder = 20;
constexpr int kEffectsInPool = 2;

// The enum name serves as both node name and clip name, so renaming an entry in keySound or
// keyMusic means renaming its sound too. Music loops and is streamed; effects are neither.
void addSound(Node table, std::string_view name, bool isMusic) {
  auto& source = table.child(std::string(name)).add<AudioSource>();
  source.clip = name;
  source.loop = isMusic;
  source.streamed = isMusic;
}

void addSoundController(Node scene) {
  const Node sound = scene.child("SoundController");
  const Node table = sound.child("Sounds");
  for (const auto name : enumNames<game::StaticVar::keySound>) addSound(table, name, false);
  for (const auto name : enumNames<game::StaticVar::keyMusic>) addSound(table, name, true);
  // Added last, when the table already holds all its sources.
  sound.add<game::SoundController>();
}

void addSparklePool(Node pools, std::string name, Color color) {
  const Node pool = pools.child(std::move(name));
  for (int i = 0; i < kEffectsInPool; ++i) {
    auto& sparkles = pool.child("Sparkles")
                         .hidden()
                         .add<Particles>(ParticleDef{.pictures = {"ui/mark/sparkle"},
                                                     .colors = {color, palette::white},
                                                     .speed = {1.5f, 3},
                                                     .size = {0.2f, 0.45f},
                                                     .drag = 3});
    sparkles.order = kEffectOrder;
    // A finished effect switches itself off, which returns it to the hidden state it started in.
    sparkles.deactivateWhenDone = true;
  }
}

Node addEffectPools(Node parent) {
  const Node pools = parent.child("effectGameplayPool");
  addSparklePool(pools, "BuildEffect", palette::blue);
  addSparklePool(pools, "BuiltEffectWinTurn", palette::gold);
  addSparklePool(pools, "ProcessEffect", palette::green);
  addSparklePool(pools, "EggOpenEffect", palette::gem);
  return pools;
}

Node addWhiteFade(Node canvas) {
  const Node fade = kit::picture(canvas, "").hidden();
  auto& tween = fade.add<game::TweenAlphaTo>();
  tween.valueFrom = 1;
  tween.valueTo = 0;
  tween.waitTime = 0.1f;
  tween.tweenTime = 0.35f;
  tween.easeType = Ease::OutQuad;
  // Once shown, the white holds for 0.1 seconds and fades over 0.35. It must then be hidden, or an
  // invisible picture would stay over the canvas.
  tween.onComplete.add(kit::hide(fade));
  return fade;
}

Node addAdSpinner(Node canvas) {
  const Node panel = kit::dimmedPanel(canvas, "loadingAdsPanel");
  kit::spin(kit::icon(panel, "ui/mark/spinner"), 1);
  return panel;
}

}  // namespace

void buildShell(Node scene) {
  const Node root = scene.child("UIController");
  auto& shell = root.add<UIController>();
  root.add<game::SetupUIPlatform>();
  addSoundController(scene);
  shell.effectGameplayPool = addEffectPools(root);

  const Node canvas = kit::canvas(root, "ShellCanvas", kit::kShellOrder);
  addSettingsPanel(canvas, shell);
  addRewardPopups(canvas, shell);
  shell.notRaycastItem = kit::blocker(canvas, "notRaycastItem");
  // The prompt opens while a win still has the item blocker up.
  addRatePrompt(canvas, shell);
  addNotices(canvas, shell);
  // It comes after the prompt and the notices, so it blocks those as well, while the spinner and
  // the covers still appear above it.
  shell.notRaycast = kit::blocker(canvas, "notRaycast");
  shell.loadingAdsPanel = addAdSpinner(canvas);
  shell.whiteFade = addWhiteFade(canvas);
  shell.loadingScenePanel = addLoadingCover(canvas, "loadingScenePanel");

  // Until a reload takes it over, the cover carries on from where the loading scene ended.
  const Node gauge = shell.loadingScenePanel->child(1);
  // Relies on the layout of the gauge: its first child must carry the Image that fills up, where 1
  // is full.
  gauge->child(0)->get<Image>()->fillAmount = 1;
  gauge.find<Text>().setText("100%");
}

}  // namespace scenes

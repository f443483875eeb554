// Coins and gems that fly to their counter and are credited share by share as they land.

#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "level/PoolingScript.h"
#include "toolkit/ZepAnalytics.h"
#include "ui/UIController.h"

namespace game {
namespace {

using StaticVar::keySound;

float drawFrom(Vec2 range) { return Random::range(range.x, range.y); }

// With a pool, it keeps asking until it has the full count, handing over the seeds taken so far.
// Without one, it can only use the container's inactive children, so the result may be shorter
// than asked, or empty when all of them are in flight.
std::vector<ObjectRef> gatherSeeds(ObjectRef container, int count) {
  std::vector<ObjectRef> seeds;
  if (const auto pool = container->get<PoolingScript>()) {
    while (std::ssize(seeds) < count) seeds.push_back(pool->getPoolGameObject(seeds));
    return seeds;
  }
  for (const ObjectRef seed : container->children()) {
    if (seed->isActive()) continue;
    seeds.push_back(seed);
    if (std::ssize(seeds) >= count) break;
  }
  return seeds;
}

void launchSeed(ObjectRef seed, const FlyDef& fly, float depth, Action onLanding) {
  // Start and target give only x and y; the depth comes from the container for both ends, so the
  // seeds fly in its plane whatever the depth of the interface objects.
  const Vec3 origin = Vec3(Vec2(fly.startTransform->position()), depth) + fly.offsetStart;
  seed->setPosition(origin + Vec3{drawFrom(fly.offsetX), drawFrom(fly.offsetY), 0});
  seed->setActive(true);
  const float side = Random::range(0, 100) % 2 == 0 ? 1 : -1;
  UIController::instance->CurveMove({.target = seed,
                                     .destination = Vec3(Vec2(fly.targetFly->position()), depth),
                                     .maxOffset = side * drawFrom(fly.offsetCurve),
                                     .time = drawFrom(fly.timeRange),
                                     .isDone = std::move(onLanding),
                                     .delayTime = drawFrom(fly.timeDelayFly),
                                     .isDontDestroy = true});
}

}  // namespace

void GameplayController::coinFlyEffect(FlyDef fly) {
  start(coinFlyEffectIEnumerator(std::move(fly)));
}

void GameplayController::diamondFlyEffect(FlyDef fly) {
  start(diamondFlyEffectIEnumerator(std::move(fly)));
}

Sequence GameplayController::coinFlyEffectIEnumerator(FlyDef fly) {
  return flyCurrency(Gift::Kind::Coin, coinFlyEffectTransform, std::move(fly));
}

Sequence GameplayController::diamondFlyEffectIEnumerator(FlyDef fly) {
  return flyCurrency(Gift::Kind::Diamond, diamondFlyEffectTransform, std::move(fly));
}

Sequence GameplayController::flyCurrency(Gift::Kind currency, ObjectRef container, FlyDef fly) {
  // Paid-off entries are dropped here, when the next flight begins, and not on landing.
  std::erase_if(payments_, [](const auto& payment) { return payment->owed == 0; });
  const auto payment = std::make_shared<Payment>(Payment{currency, fly.amount, fly.source});
  // Registered before the first wait, so that settlePayments finds the debt even if the scene ends
  // before a seed has taken off.
  payments_.push_back(payment);
  co_await physicsStep();

  const Ref<UIController> ui = UIController::instance;
  const std::vector<ObjectRef> seeds = gatherSeeds(container, fly.countSeed);
  // No icon is free to carry the money, so the whole amount is credited at once.
  if (seeds.empty()) {
    credit(*payment, fly.amount);
    ui->onSound(keySound::CollectCoin);
    co_return;
  }
  // Has to give one share for each seed found, which may be fewer than fly.countSeed, because the
  // loop reads both lists by the same index.
  const std::vector<int> shares = UIController::caculatorEffectCount(std::ssize(seeds), fly.amount);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    // The landing callback shares ownership of the payment, so the payment outlives its entry in
    // payments_.
    launchSeed(seeds[i], fly, container->position().z,
               [ui, payment, seed = seeds[i], share = shares[i]] {
                 seed->setActive(false);
                 credit(*payment, share);
                 ui->onSound(keySound::CollectCoin);
               });
  }
  ui->onSound(keySound::CoinFly);
  const auto analytics = ZepToolKit::ZepAnalytics::Instance();
  if (analytics && currency == Gift::Kind::Diamond) {
    analytics->EarnVirtualCurrency(std::llabs(fly.amount), "gem", fly.source);
  }
}

void GameplayController::credit(Payment& payment, int share) {
  // Never pays more than is still owed. Of 10 owed, shares of 4, 4 and 4 credit 4, 4 and 2; a seed
  // that lands after settlePayments credits 0.
  share = std::min(share, payment.owed);
  payment.owed -= share;
  if (payment.currency == Gift::Kind::Coin) {
    SaveGame::instance->changeCoin(share, payment.source);
  } else {
    SaveGame::instance->setValueNode(Gift::Kind::Diamond, share, false);
    // During teardown this can run through settlePayments when the interface may already be gone.
    if (UIController::instance) UIController::instance->setDiamond();
  }
}

// Runs both on quitting and on destruction; the first run brings each debt to zero, so the second
// finds nothing to pay.
void GameplayController::settlePayments() {
  for (const auto& payment : payments_) {
    if (payment->owed != 0) credit(*payment, payment->owed);
  }
}

}  // namespace game

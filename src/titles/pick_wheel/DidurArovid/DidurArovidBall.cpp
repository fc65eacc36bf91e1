/*
 * Moves a ball effect over the flagged cells of the window while defender and scatter effects
 * play, and separately picks a random light animation. Play starts Run as a coroutine, which waits
 * for the kick, turns the scheme into a list of cells and flies one leg per cell. The kick flag is
 * set from outside, and ballCount links Run to the scatter effects: ScatterEffect raises it, each
 * effect's stop lowers it, and Run ends when none is left. Awake and Start record the ball's
 * origin and the cell positions, which a run needs beforehand. The light player shares no state
 * with the ball.
 */
#include "titles/pick_wheel/DidurArovid/DidurArovidBall.h"

#include <algorithm>

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"

namespace DidurArovid {

using SlotModule::Scheme;

constexpr float kBallLift = 30.0f;  // the ball flies to a point this far above the cell's marker

// All bits of the flag must be present: with a flag value of 6, a cell of 2 is left out and a cell
// of 7 is taken. A flag of zero would match every cell, and an empty scheme gives no cells.
std::vector<int32_t> BallCells(const std::vector<Scheme>& scheme, Scheme flag) {
    std::vector<int32_t> cells;
    const auto want = static_cast<int32_t>(flag);
    for (int32_t i = static_cast<int32_t>(scheme.size()) - 1; i >= 0; --i)
        if ((static_cast<int32_t>(scheme[static_cast<size_t>(i)]) & want) == want) cells.push_back(i);
    return cells;
}

// The origin is read before any run moves the root, because a run leaves the root at its last cell
// and the next one has to start from here again.
void DidurArovidGiveScatterPlayer::Awake() {
    if (_ballEffectRoot) originPos = _ballEffectRoot->localPosition();
}

// Positions are stored in child order and Run looks them up by cell index, so the children of
// _SymbolRoot must be in the order of the window's cells.
void DidurArovidGiveScatterPlayer::Start() {
    _SymbolRTs.clear();
    if (!_SymbolRoot) return;
    for (int c = 0; c < _SymbolRoot->childCount(); ++c)
        if (platform::Transform* child = _SymbolRoot->GetChild(c)) _SymbolRTs.push_back(child->localPosition());
}

// A missing response, or one for another step, is handed on through OnPass and starts no run.
void DidurArovidGiveScatterPlayer::Play(Response response) {
    if (!response || response->DllIndex != _dllIndex) {
        OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Run(response, response->Scheme, false));
}

#ifdef GLIX_TESTER_TOOLS
void DidurArovidGiveScatterPlayer::TestMovee() {
    std::vector<Scheme> pattern(4, Scheme::Symbol_Change);
    pattern.resize(15, Scheme::StartRoll);
    StartCoroutine(Run(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr, pattern, true));
}
#endif

// The scheme is taken by value because the coroutine outlives the call that starts it; TestMovee's
// pattern, for one, is a local variable.
platform::Routine DidurArovidGiveScatterPlayer::Run(Response response, std::vector<Scheme> scheme, bool test) {
    // Both values are reset before OnStart, so a listener that sets the kick during OnStart is not
    // overwritten and the wait ends.
    isRoleKick = false;
    ballCount = 0;
    OnStart.Invoke(response);
    co_await platform::WaitUntil{KeeperBounded([this] { return isRoleKick; }, _MaxWaitSeconds, "the kick")};
    const std::vector<int32_t> cells = BallCells(scheme, _schemeType);
    std::vector<SlotModule_Symbol*> window;
    if (SlotsMachine::IsExist()) window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    // Gives null for a cell outside the window, or for all cells when there is no machine. The
    // effect methods then use _manEffectRoot as the parent.
    auto symbolAt = [&window](int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < window.size() ? window[static_cast<size_t>(i)] : nullptr;
    };
    if (EffectPool::IsExist())
        if (Effect* ball =
                EffectPool::Instance()->GetEffect(_ballEffectName, _ballEffectRoot.get(), _ballEffectRoot.get()))
            ball->Play();
    platform::Vector3 start = originPos;
    // For cells 3, 2, 1, 0 the defenders are white, black and white, and cell 0 gets the goal. The
    // effects of a cell start as the ball sets off towards it, not when it lands. With no cells
    // the loop is skipped and the ball is removed at once.
    for (size_t k = 0; k < cells.size(); ++k) {
        const int32_t cell = cells[k];
        const bool last = k + 1 == cells.size();
        if (last) {
            ScatterEffect(symbolAt(cell), true);
        } else if (Effect* man = GetManEffect(symbolAt(cell), BallDefenderIsBlack(static_cast<int32_t>(k)))) {
            man->setZorder(cell);
            // The defender may stop after this player or the symbol is gone, so both are held as
            // references and tested in the callback.
            platform::Ref<DidurArovidGiveScatterPlayer> self = this;
            SlotModule_Symbol* symbol = symbolAt(cell);
            platform::Ref<SlotModule_Symbol> symbolRef = symbol;
            man->OnStop().AddListener(this, [self, symbolRef] {
                if (self && symbolRef) self->ScatterEffect(symbolRef.get(), false);
            });
            man->Play();
        }
        platform::Vector3 target =
            static_cast<size_t>(cell) < _SymbolRTs.size() ? _SymbolRTs[static_cast<size_t>(cell)] : platform::Vector3{};
        target.y += kBallLift;
        // The last pass has elapsed beyond _TotalTime, and the clamp to 1 puts the ball exactly on
        // the target. With a _TotalTime of 0 the single pass jumps straight there.
        for (float elapsed = 0; elapsed <= _TotalTime;) {
            elapsed += platform::Time::deltaTime();
            const float t = _TotalTime > 0 ? std::clamp(elapsed / _TotalTime, 0.0f, 1.0f) : 1.0f;
            if (_ballEffectRoot) _ballEffectRoot->setLocalPosition(start + (target - start) * t);
            co_await platform::NextFrame{};
        }
        // The pause lies only between legs: four cells with the default times take four flights of
        // about 0.4 seconds and three pauses of 0.2, about 2.2 seconds in all.
        if (!last) co_await platform::WaitForSeconds{_delayTime};
        if (_ballEffectRoot) start = _ballEffectRoot->localPosition();
    }
    StopBallEffect();
    // A test run ends here, without waiting for the scatters and without raising OnStop.
    if (test) co_return;
    co_await platform::WaitUntil{KeeperBounded([this] { return ballCount <= 0; }, _MaxWaitSeconds, "the scatters")};
    OnStop.Invoke(response);
}

Effect* DidurArovidGiveScatterPlayer::GetManEffect(SlotModule_Symbol* symbol, bool check) {
    if (!EffectPool::IsExist()) return nullptr;
    const std::string& name = check ? _blackManEffectName : _whitekManEffectName;
    Effect* man = symbol ? EffectPool::Instance()->GetEffect(name, symbol->transform(), _manEffectRoot.get())
                         : EffectPool::Instance()->GetEffect(name, _manEffectRoot.get(), _manEffectRoot.get());
    if (!man) return nullptr;
    // Half of the defenders are turned to face the other way. The rotation is set in both cases,
    // so an effect reused from the pool does not keep an earlier turn.
    const bool mirrored = platform::Random::Range(0, 2) == 1;
    man->transform()->setRotation(mirrored ? platform::Quaternion::Euler({0.0f, 180.0f, 0.0f})
                                           : platform::Quaternion{});
    return man;
}

void DidurArovidGiveScatterPlayer::ScatterEffect(SlotModule_Symbol* symbol, bool check) {
    if (!EffectPool::IsExist()) return;
    Effect* e = symbol
                    ? EffectPool::Instance()->GetEffect(_scatterEffectName, symbol->transform(), _manEffectRoot.get())
                    : EffectPool::Instance()->GetEffect(_scatterEffectName, _manEffectRoot.get(), _manEffectRoot.get());
    if (!e) return;
    // Only an effect that was really obtained is counted, so a missing one cannot hold up the end
    // of Run. Counting comes before Play, so that a stop raised during Play still finds its count.
    ++ballCount;
    if (auto* animator = e->sceneObject()->GetComponent<platform::Animator>())
        animator->SetTrigger(check ? "Goal" : "Normal");
    e->OnStop().AddListener(this, [this] { --ballCount; });
    e->Play();
}

namespace {
void BallDespawnUnder(platform::Transform* root) {
    if (!root) return;
    for (Effect* e : root->sceneObject()->GetComponentsInChildren<Effect>()) {
        e->ReceiveMessage("OnDespawn");
        e->Despawn();
    }
}
}  // namespace

void DidurArovidGiveScatterPlayer::StopBallEffect() {
    BallDespawnUnder(_ballEffectRoot.get());
}

void DidurArovidGiveScatterPlayer::StopAllEffect() {
    BallDespawnUnder(_manEffectRoot.get());
}

// ---- the lights ----

int32_t DidurArovidRandLightPlayer::LightOf(int32_t r) const {
    const int32_t total = None + Light1 + Light2 + Light3 + Light4 + Light5;
    if (r <= None) return 0;
    if (r <= None + Light1) return 1;
    if (r <= None + Light1 + Light2) return 2;
    if (r <= None + Light1 + Light2 + Light3) return 3;
    if (r <= total - Light5) return 4;
    return 5;
}

void DidurArovidRandLightPlayer::Start() {
    Light();
}

void DidurArovidRandLightPlayer::Light() {
    if (!animator) animator = GetComponent<platform::Animator>();
    if (!animator) return;
    // "Rand" is cleared first, so that a light chosen by an earlier call does not remain when
    // "None" is drawn.
    animator->SetInteger("Rand", 0);
    const int32_t total = None + Light1 + Light2 + Light3 + Light4 + Light5;
    // If the weights add up to zero or less nothing is drawn and 0 is used, which gives "None"
    // when all weights are zero.
    const int32_t light = LightOf(total > 0 ? platform::Random::Range(0, total) : 0);
    if (light == 0)
        animator->SetTrigger("None");
    else
        animator->SetInteger("Rand", light);
}

}  // namespace DidurArovid

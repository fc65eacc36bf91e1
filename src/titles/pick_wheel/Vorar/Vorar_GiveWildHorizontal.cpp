/*
 * Finds the rows that turn wild and plays one effect over each, all at the same time. Play decides
 * whether there is anything to show and starts the Rows coroutine, which fills the row lists
 * through CheckHorizontalEffect and then walks them by index to spawn, count and play. The effects
 * stay in RowEffect after _OnStop, until DespownEffect releases them.
 */
#include "titles/pick_wheel/Vorar/Vorar_GiveWildHorizontal.h"

#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"

namespace SlotModule {

void Vorar_GiveWildHorizontal::Play(Response response) {
    if (!response || !SchemeSteps::AnyCell(*response, SchemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Rows(std::move(response)));
}

// Cells are numbered reel by reel, column * rows + row. On 3 rows and 5 columns, marks in row 1
// from column 2 on give start 2 and decider 3 * 3 + 1 = 10; symbol 4 there adds ManEffectName's
// counterpart, WomanEffectName.
void Vorar_GiveWildHorizontal::CheckHorizontalEffect(const SlotModule_SlotsResponse& response, int32_t rows,
                                                     int32_t columns) {
    RowEffectList.clear();
    RowEffectStartSymbolList.clear();
    RowEffectWildNumList.clear();
    RowEffectNameList.clear();
    RowEffect.clear();
    const auto* scheme = SchemeSteps::EntryScheme(response);
    const auto* symbols = response.SCRIPT_DATA_ST.empty() ? nullptr : &response.SCRIPT_DATA_ST.front().symbol;
    if (!scheme || rows <= 0) return;
    for (int32_t r = 0; r < rows; ++r) {
        int32_t first = -1, count = 0;
        for (int32_t c = 0; c < columns; ++c) {
            if (!SchemeSteps::CellHas(scheme, static_cast<size_t>(c * rows + r), SchemeType)) continue;
            if (first < 0) first = c;
            // Counts the row's marked cells even across a gap: columns 0 and 2 give start 0 and
            // count 2.
            ++count;
        }
        if (first < 0 || first + 1 >= columns || !symbols || !*symbols) continue;
        const size_t decider = static_cast<size_t>((first + 1) * rows + r);
        if (decider >= (*symbols)->size()) continue;
        const int32_t symbol = (**symbols)[decider];
        const std::string* name = symbol == 3 ? &ManEffectName : symbol == 4 ? &WomanEffectName : nullptr;
        if (!name) continue;
        // The four lists grow together, after the last `continue`, so one index means the same row
        // in each.
        RowEffectList.push_back(r);
        RowEffectStartSymbolList.push_back(first);
        RowEffectWildNumList.push_back(count);
        RowEffectNameList.push_back(*name);
    }
}

Effect* Vorar_GiveWildHorizontal::SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot) {
    if (EffectName.empty() || !EffectRoot) return nullptr;
    return SchemeSteps::SpawnAt(EffectName, EffectRoot, nullptr);
}

void Vorar_GiveWildHorizontal::DespownEffect() {
    for (auto& e : RowEffect)
        if (e) e->Despawn();
    RowEffect.clear();
}

// Takes the response by value, which keeps it alive across the waits.
platform::Routine Vorar_GiveWildHorizontal::Rows(Response response) {
    _OnStart.Invoke(response);
    CheckHorizontalEffect(*response, SchemeSteps::Rows(), SchemeSteps::Columns());
    const auto window = SchemeSteps::WindowSymbols();
    SchemeEffectCounter counter;
    for (size_t k = 0; k < RowEffectList.size(); ++k) {
        SlotModule_Symbol* symbol =
            SchemeSteps::SymbolAt(window, RowEffectStartSymbolList[k] * SchemeSteps::Rows() + RowEffectList[k]);
        Effect* effect = symbol ? SpownEffect(RowEffectNameList[k], symbol->transform()) : nullptr;
        if (!effect) continue;
        RowEffect.emplace_back(effect);
        SchemeSteps::SetEffectInt(effect, "WildNum", RowEffectWildNumList[k]);
        if (_EffectRoot) effect->transform()->SetParent(_EffectRoot.get(), true);
        // Counted before Play, so an effect that stops at once is not missed.
        counter.Count(*effect, this);
        effect->Play();
    }
    co_await counter.Wait("Vorar_GiveWildHorizontal");
    co_await platform::NextFrame{};
    _OnStop.Invoke(response);
}

}  // namespace SlotModule

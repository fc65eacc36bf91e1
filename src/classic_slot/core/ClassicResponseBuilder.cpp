/*
 * Turns a server's JSON answer into a SlotsResponse, and parameter assets into the objects that
 * guide that work. Build first checks that the machine's reels, its window and the answer's
 * symbols agree in size, then fills the window, the reel sequences, the prizes, the features and
 * the second-pass data, and last derives the process states from what was filled in. The small
 * Builder helpers treat absent, null and wrongly typed members alike, so optional keys need no
 * special handling. Cells arrive row by row and are stored reel by reel; BuilderShape does that
 * conversion for positions and windows.
 */
#include "classic_slot/core/ClassicResponseBuilder.h"

#include <algorithm>
#include <cmath>

#include "foundation/assets/ParameterJson.h"
#include "foundation/core/AnswerValue.h"

namespace {

using platform::Json;

// A member that is explicitly null counts as absent, and so does any member of a value that is not
// an object. The pointer reaches into obj and lives no longer than it.
const Json* BuilderMember(const Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

const Json* BuilderList(const Json& obj, const char* key) {
    const Json* v = BuilderMember(obj, key);
    return v && v->is_array() ? v : nullptr;
}

// A whole number of an answer (a number, or the text of one) that 64 bits hold; nothing otherwise.
std::optional<int64_t> BuilderWhole(const Json& v) {
    // A bool, a list or an object is turned away here, before any conversion is tried.
    if (!v.is_number() && !v.is_string()) return std::nullopt;
    return AnswerValue::Of<int64_t>(v);
}

double BuilderNumber(const Json& obj, const char* key) {
    const Json* v = BuilderMember(obj, key);
    if (!v) return 0;
    if (v->is_number()) return AnswerValue::Of<double>(*v).value_or(0);  // nothing for a value that is not finite
    // A text is read as a whole number, so "250" gives 250; a text that is none gives 0, the same
    // as an absent member.
    return static_cast<double>(BuilderWhole(*v).value_or(0));
}

// Numbers and texts meet in one form, so 7 and "7" look up the same symbol. Anything else gives an
// empty key.
std::string BuilderKey(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (const std::optional<int64_t> n = v.is_number() ? BuilderWhole(v) : std::nullopt) return std::to_string(*n);
    return {};
}

// The answer's counts and indices, in 32 bits: a number beyond refuses the answer, the first such naming the
// fault; what is no number gives the caller's fallback, as it always did.
struct BuilderCounts {
    // Set once and tested at the end of Build, so that parsing can go on with fallbacks that do
    // not reach the caller.
    std::string fault;

    int32_t Of(const Json& v, int32_t fallback, const char* what) {
        const std::optional<int64_t> whole = BuilderWhole(v);
        if (!whole || *whole < INT32_MIN || *whole > INT32_MAX) {
            // Just a JSON number raises the fault: 3000000000 refuses the answer, while the same
            // digits as text give the fallback.
            if (v.is_number() && fault.empty()) fault = std::string("\"") + what + "\" is beyond 32 bits";
            return fallback;
        }
        return static_cast<int32_t>(*whole);
    }
    int32_t Member(const Json& obj, const char* key, int32_t fallback = 0) {
        const Json* v = BuilderMember(obj, key);
        return v ? Of(*v, fallback, key) : fallback;
    }
    std::vector<int32_t> List(const Json* list, const char* what) {
        std::vector<int32_t> out;
        if (!list) return out;
        // An unreadable entry becomes -1 instead of being dropped, so position i of the result
        // still belongs to entry i of the answer.
        for (const auto& v : *list) out.push_back(Of(v, -1, what));
        return out;
    }
};

struct BuilderShape {
    int32_t rows = 0, columns = 0;
    // a row-major cell of the answer as a window cell (reel by reel); -1 outside the window
    int32_t Cell(int64_t p) const {
        // The product is taken in 64 bits, and a shape without columns is turned away before the
        // modulo below could divide by zero.
        if (p < 0 || p >= static_cast<int64_t>(rows) * columns || columns <= 0) return -1;
        // With 3 rows and 5 columns, cell 6 is row 1, column 1: (6 % 5) * 3 + 6 / 5 = 4.
        return static_cast<int32_t>((p % columns) * rows + p / columns);
    }
    // Entries that are unreadable or outside the window are dropped, so the result can be shorter
    // than the list and its positions need not match the answer's.
    std::vector<int32_t> Cells(const Json* list) const {
        std::vector<int32_t> out;
        if (!list) return out;
        for (const auto& v : *list)
            if (int32_t c = Cell(BuilderWhole(v).value_or(-1)); c >= 0) out.push_back(c);
        return out;
    }
};

}  // namespace

// On refusal the result is null and error says why; on success error is left untouched. The
// response is handed out only after the last check, so a caller does not see a half-filled one.
std::shared_ptr<SlotsResponse> ClassicResponseBuilder::Build(const Json& answer, std::string& error) const {
    // The pay table is not required: without it the lines take their cells from the answer and the
    // captions stay empty.
    if (!_SlotsMachineParameter || !_SymbolRankParameter) {
        error = "the machine has no classic parameters";
        return nullptr;
    }
    const Json* spinData = BuilderMember(answer, "spinData");
    // The spin's data may be wrapped in "spinData" or stand at the top of the answer; the rest of
    // the method reads it through this one reference.
    const Json& data = spinData ? *spinData : answer;
    const Json* reel = BuilderMember(data, "reel");
    const Json* symbols = reel ? BuilderList(*reel, "symbol") : nullptr;
    SlotsMachineParameter& machine = *_SlotsMachineParameter;
    BuilderShape shape{static_cast<int32_t>(machine.WindowRowCount()),
                       static_cast<int32_t>(machine.WindowColumnCount())};
    const int64_t cells = AnswerValue::Product<int64_t>(shape.rows, shape.columns).value_or(0);
    // A product that does not fit comes back empty, which also differs from cells and is refused.
    // Five reels of 3 symbols fit a window of 3 by 5, and so do fifteen reels of 1. The reel loop
    // below relies on this match when it cuts the window into runs of perReel.
    if (cells <= 0 || AnswerValue::Product<int64_t>(machine.ReelCount(), machine.ReelSymbolCount()) != cells) {
        error = "the machine's reels do not make its window";
        return nullptr;
    }
    if (!symbols || static_cast<int64_t>(symbols->size()) != cells) {
        error = "the window does not fit the machine";
        return nullptr;
    }
    // Goes through BuilderKey, so a symbol may be sent as a number or as text. The rank parameter
    // was tested above.
    auto rankOf = [this](const Json& v) { return _SymbolRankParameter->RankOf(BuilderKey(v)); };
    BuilderCounts counts;
    auto response = std::make_shared<SlotsResponse>();
    std::vector<SymbolAndAttachementRank> window(static_cast<size_t>(cells));
    for (int64_t p = 0; p < cells; ++p) {
        const SymbolRank rank = rankOf((*symbols)[static_cast<size_t>(p)]);
        // Rank 0 stands for a symbol that was not found. The window must be complete, so one such
        // cell refuses the whole answer; the prizes further down keep a rank of 0 without
        // refusing.
        if (static_cast<int32_t>(rank) == 0) {
            error = "the window holds an unknown symbol";
            return nullptr;
        }
        // p stays below cells, so Cell cannot give -1 here and the index is in range.
        window[static_cast<size_t>(shape.Cell(p))].Rank = rank;
    }
    // Copied, not moved, because the reel loop below still reads the window.
    response->WindowSymbolAndAttachementRanks = window;

    // each reel's sequence: its strip from the stop on, its first entries the reel's window
    const int32_t perReel = static_cast<int32_t>(machine.ReelSymbolCount());
    // reel is not null here: symbols was read from it and has passed its test. A missing list
    // gives no stops, and the reels then skip their strips.
    const std::vector<int32_t> stops = counts.List(BuilderList(*reel, "stop_pos"), "stop_pos");
    std::vector<ReelRank> reels;
    for (int32_t r = 0; r < static_cast<int32_t>(machine.ReelCount()); ++r) {
        ReelRank rr;
        rr.Type = r;
        const auto& strips = machine.ReelRanks();
        // Without a strip, a stop or any symbol on the strip, the sequence starts empty and is
        // filled from the window alone.
        if (static_cast<size_t>(r) < strips.size() && static_cast<size_t>(r) < stops.size() &&
            !strips[static_cast<size_t>(r)].SymbolAndAttachementRanks.empty()) {
            const auto& strip = strips[static_cast<size_t>(r)].SymbolAndAttachementRanks;
            const int64_t n = static_cast<int64_t>(strip.size());
            rr.Index = stops[static_cast<size_t>(r)];
            // The sequence starts one past the stop and wraps round once: on a strip of 20 with
            // stop 18 it runs 19, 0, 1 and so on to 18. Adding n before the second modulo brings a
            // negative stop into range, so -5 starts at 16. The 64-bit cast keeps the + 1 from
            // overflowing at the largest stop.
            for (int64_t k = 0; k < n; ++k)
                rr.SymbolAndAttachementRanks.push_back(strip[((static_cast<int64_t>(rr.Index) + 1 + k) % n + n) % n]);
        }
        // A short or absent strip is padded to the window's height, so that the writes below stay
        // inside the vector.
        if (static_cast<int32_t>(rr.SymbolAndAttachementRanks.size()) < perReel)
            rr.SymbolAndAttachementRanks.resize(static_cast<size_t>(perReel));
        // The answer's window overrides the strip, so a reel comes to rest on what the server sent
        // even where the strip differs. With 3 symbols a reel, reel 2 takes window entries 6, 7
        // and 8.
        for (int32_t k = 0; k < perReel; ++k)
            rr.SymbolAndAttachementRanks[static_cast<size_t>(k)] = window[static_cast<size_t>(r * perReel + k)];
        reels.push_back(std::move(rr));
    }
    response->ReelRanks = std::move(reels);

    // the prizes of the first script entry
    const Json* script = BuilderList(*reel, "script");
    const Json* prize = script && !script->empty() ? BuilderMember((*script)[0], "prize") : nullptr;
    // A named object, so that prizes can refer to it until the method returns. With no prize every
    // lookup below finds nothing and the response gets its empty results.
    const Json empty = Json::object();
    const Json& prizes = prize ? *prize : empty;
    std::vector<LinePayResult> lines;
    if (const Json* list = BuilderList(prizes, "line")) {
        for (const auto& o : *list) {
            LinePayResult line;
            line.IsLeftStart = true;
            line.LineIndex = counts.Member(o, "number", -1);
            const Json* pos = BuilderList(o, "pos");
            // The count is the length of the answer's own list, including positions that fall
            // outside the window.
            line.PayPrize = {rankOf(o.value("symbol", Json())), static_cast<int32_t>(pos ? pos->size() : 0),
                             BuilderNumber(o, "win")};
            // The conditional yields a temporary vector, which the const reference keeps alive for
            // this turn of the loop.
            const auto& payLines = _PayTableParameter ? _PayTableParameter->PayLines() : std::vector<PayLine>{};
            // "number" is used as a zero-based index into the pay table. A missing number is -1
            // and, like one past the end, takes the line's cells from "pos" instead.
            if (line.LineIndex >= 0 && static_cast<size_t>(line.LineIndex) < payLines.size())
                line.PayLine = payLines[static_cast<size_t>(line.LineIndex)];
            else
                line.PayLine.Indices = shape.Cells(pos);
            if (const Json* ranks = BuilderList(o, "rank"))
                for (const auto& k : *ranks) line.LineSymbolRanks.push_back(rankOf(k));
            lines.push_back(std::move(line));
        }
    }
    // Assigned even when empty, because the total further down dereferences it without a test. The
    // scatter, all-of-a-kind and mixed-kind results follow the same rule.
    response->LinePayResults = std::move(lines);
    std::vector<ScatterPayResult> scatters;
    if (const Json* list = BuilderList(prizes, "scatter")) {
        for (const auto& o : *list) {
            ScatterPayResult s;
            s.ScatterSymbolIndices = shape.Cells(BuilderList(o, "pos"));
            // Unlike a line, a scatter counts only the cells that lie in the window.
            s.PayPrize = {rankOf(o.value("symbol", Json())), static_cast<int32_t>(s.ScatterSymbolIndices.size()),
                          BuilderNumber(o, "win")};
            scatters.push_back(std::move(s));
        }
    }
    response->ScatterPayResults = std::move(scatters);
    // the jackpot symbols: their count is the server's (cells outside the window are not shown)
    const Json* jackpot = BuilderMember(prizes, "jackpot");
    if (jackpot && jackpot->is_object()) {
        ScatterPayResult j;
        const Json* pos = BuilderList(*jackpot, "pos");
        j.ScatterSymbolIndices = shape.Cells(pos);
        j.PayPrize = {rankOf(jackpot->value("symbol", Json())), pos ? static_cast<int32_t>(pos->size()) : 0,
                      BuilderNumber(*jackpot, "win")};
        response->JackpotPayResult = std::move(j);
    }
    // These results stay unset when the answer has no "ways" list, which is why the total tests
    // for them first.
    if (const Json* list = BuilderList(prizes, "ways")) {
        std::vector<AllWaysPayResult> ways;
        for (const auto& o : *list) {
            AllWaysPayResult w;
            w.PayPrize = {rankOf(o.value("symbol", Json())), counts.Member(o, "count"), BuilderNumber(o, "win")};
            w.Multiple = counts.Member(o, "multiple");
            w.SymbolIndices = shape.Cells(BuilderList(o, "pos"));
            ways.push_back(std::move(w));
        }
        response->AllWaysPayResults = std::move(ways);
    }
    // The first row with an equal rank gives the caption. For a mixed prize the rank is a combined
    // mask, so the whole combination must match, not just a part of it. No pay table or no match
    // gives an empty text.
    auto captionOf = [this](SymbolRank rank, bool mixed) {
        if (!_PayTableParameter) return std::string();
        if (mixed) {
            for (const auto& row : _PayTableParameter->MixedKindPrizes())
                if (row.SymbolRank == rank) return row.MultiLanguageKey;
        } else {
            for (const auto& row : _PayTableParameter->AllOfAKindPrizes())
                if (row.SymbolRank == rank) return row.MultiLanguageKey;
        }
        return std::string();
    };
    AllOfAKindPayResult allOfAKind;
    // A plate counts only with a type above 0; otherwise the default result is stored, as the
    // total expects one.
    if (const Json* plate = BuilderMember(prizes, "all_plate"); plate && BuilderNumber(*plate, "type") > 0) {
        const Json* ranks = BuilderList(*plate, "rank");
        // The plate's own symbol comes first, then the first of its ranks, then a null that yields
        // an empty key. contains is asked first because reading an absent key of a const object
        // with [] is not allowed.
        const Json key = plate->contains("symbol")  ? (*plate)["symbol"]
                         : ranks && !ranks->empty() ? (*ranks)[0]
                                                    : Json();
        allOfAKind.AllOfAKindPrize.SymbolRank = rankOf(key);
        allOfAKind.AllOfAKindPrize.Prize = BuilderNumber(*plate, "win");
        allOfAKind.AllOfAKindPrize.MultiLanguageKey = captionOf(allOfAKind.AllOfAKindPrize.SymbolRank, false);
    }
    response->AllOfAKindPayResult = allOfAKind;
    MixedKindPayResult mixed;
    if (const Json* plate = BuilderMember(prizes, "mixed_plate")) {
        int32_t mask = 0;
        // Ranks are combined as bit flags, so 2 and 8 give 10; an unknown symbol, being 0, adds
        // nothing.
        if (const Json* list = BuilderList(*plate, "symbols"))
            for (const auto& k : *list) mask |= static_cast<int32_t>(rankOf(k));
        mixed.MixedKindPrize.SymbolRank = static_cast<SymbolRank>(mask);
        mixed.MixedKindPrize.Prize = BuilderNumber(*plate, "win");
        mixed.MixedKindPrize.MultiLanguageKey = captionOf(mixed.MixedKindPrize.SymbolRank, true);
    }
    response->MixedKindPayResult = mixed;
    if (const Json* list = BuilderList(prizes, "feature")) {
        for (const auto& o : *list) {
            FeatureGame game;
            const int64_t id = BuilderWhole(o.value("id", Json())).value_or(0);
            game.Type = id == 2   ? FeatureGameType::BonusGame
                        : id == 1 ? FeatureGameType::FreeGame
                                  : FeatureGameType::None;
            game.SymbolRank = rankOf(o.value("symbol", Json()));
            game.FratureGameCount = counts.Member(o, "times");
            game.FeatureGameScene = o.is_object() ? o.value("scene", std::string()) : std::string();
            // A "line" member makes this a line feature; without it the feature is treated as a
            // scatter one and located by its cells.
            if (const Json* line = BuilderMember(o, "line")) {
                LineFeatureGameResult result;
                result.LineIndex = counts.Of(*line, -1, "line");
                result.IsLeftStart = o.value("left", true);
                if (const Json* ranks = BuilderList(o, "rank"))
                    for (const auto& k : *ranks) result.LineSymbolRanks.push_back(rankOf(k));
                // game is copied into the result, so its count must be set before that copy. Here
                // the count is the answer's; the scatter branch counts the cells it found in the
                // window.
                game.SymbolCount = counts.Member(o, "count");
                result.FeatureGame = game;
                result.PayPrize = {game.SymbolRank, game.SymbolCount, BuilderNumber(o, "win")};
                response->LineFeatureGameResults.push_back(std::move(result));
            } else {
                ScatterFeatureGameResult result;
                result.ScatterSymbolIndices = shape.Cells(BuilderList(o, "pos"));
                game.SymbolCount = static_cast<int32_t>(result.ScatterSymbolIndices.size());
                result.FeatureGame = game;
                response->ScatterFeatureGameResults.push_back(std::move(result));
            }
        }
    }

    // the title's keys of its wild feature
    if (const Json* list = BuilderList(data, "give_wild")) response->GiveWildIndices = counts.List(list, "give_wild");
    if (const Json* list = BuilderList(data, "give_wild2"))
        response->GiveWildIndices2 = counts.List(list, "give_wild2");
    if (const Json* list = BuilderList(data, "wild_pos_in_row")) {
        std::vector<int32_t> rows = counts.List(list, "wild_pos_in_row");
        // Padded with -1 to at least three entries, so [2] becomes [2, -1, -1]; a longer list
        // keeps its length.
        rows.resize(std::max<size_t>(rows.size(), 3), -1);
        response->WildPosInRow = rows;
    }
    // A list of the wrong size is passed over without an error, and the final window stays unset.
    if (const Json* list = BuilderList(data, "final_symbol"); list && static_cast<int64_t>(list->size()) == cells) {
        std::vector<SymbolAndAttachementRank> final(static_cast<size_t>(cells));
        for (int64_t p = 0; p < cells; ++p)
            final[static_cast<size_t>(shape.Cell(p))].Rank = rankOf((*list)[static_cast<size_t>(p)]);
        response->FinalWindowSymbolAndAttachementRanks = std::move(final);
    }

    // The server's total is kept apart from the sum worked out below, so the two can be compared.
    response->ServerTotalScore = BuilderNumber(data, "totalWin");
    double total = 0;
    for (const auto& l : *response->LinePayResults) AnswerValue::Add<double>(total, l.PayPrize.Prize, "a sum of wins");
    for (const auto& s : *response->ScatterPayResults)
        AnswerValue::Add<double>(total, s.PayPrize.Prize, "a sum of wins");
    // A ways prize is paid once per way: a prize of 50 with a multiple of 4 adds 200. A missing
    // multiple is 0 and adds nothing.
    if (response->AllWaysPayResults)
        for (const auto& w : *response->AllWaysPayResults)
            AnswerValue::Add<double>(total, AnswerValue::Product<double>(w.PayPrize.Prize, w.Multiple).value_or(0),
                                     "a sum of wins");
    AnswerValue::Add<double>(total, response->AllOfAKindPayResult->AllOfAKindPrize.Prize, "a sum of wins");
    AnswerValue::Add<double>(total, response->MixedKindPayResult->MixedKindPrize.Prize, "a sum of wins");
    // The sum covers line, scatter, ways, all-of-a-kind and mixed-kind prizes; the jackpot's win
    // and a line feature's win stay in their own results.
    response->TotalScore = total;
    response->_ResponseType = BackendType::Server;
    // the pairs: the window cells of their left symbols
    if (const Json* list = BuilderList(data, "boy_girl")) response->BoyGirlIndices = shape.Cells(list);
    // the changed faces of the second pass: the cells (in the window) that turn into the item
    const Json* changeFace = BuilderMember(data, "change_face");
    if (changeFace && changeFace->is_object()) {
        ChangeFaceData faces;
        faces.Indices = shape.Cells(BuilderList(*changeFace, "pos"));
        faces.WinItem = rankOf(changeFace->value("item", Json()));
        faces.PlayHintFlag = changeFace->value("hint", false);
        response->ChangeFaceData = std::move(faces);
    }
    // the given symbol of the second pass: the symbol and the window after it is given (row-major)
    const Json* give = BuilderMember(data, "give_symbol");
    if (give && give->is_object()) {
        GiveSymbolData given;
        given.GiveSymbol = rankOf(give->value("symbol", Json()));
        // The new window is kept only when it has one entry per cell. The given symbol is stored
        // either way, but the extra second-pass steps below ask for the window too.
        if (const Json* list = BuilderList(*give, "ranks"); list && static_cast<int64_t>(list->size()) == cells) {
            std::vector<SymbolRank> ranks(static_cast<size_t>(cells));
            for (int64_t p = 0; p < cells; ++p)
                ranks[static_cast<size_t>(shape.Cell(p))] = rankOf((*list)[static_cast<size_t>(p)]);
            given.Indices = std::move(ranks);
        }
        response->GiveSymbolData = std::move(given);
    }
    // The configured steps are the base and flags are only added to them. This comes after the
    // parsing because the tests below look at what was filled in.
    response->State(machine.GetProcessState());
    if (jackpot && jackpot->is_object()) response->State(response->State() | ProcessState::JackpotPayResult);
    response->SecondState(machine.GetSecondProcessState());
    if (response->ChangeFaceData) response->SecondState(response->SecondState() | SecondProcessState::Spin);
    // A new window can pay again, so the second pass gets the pay table, line result and win steps
    // besides its spin.
    if (response->GiveSymbolData && response->GiveSymbolData->Indices)
        response->SecondState(response->SecondState() | SecondProcessState::Spin | SecondProcessState::PayTable |
                              SecondProcessState::LinePayResults | SecondProcessState::Win);
    // Tested last, when the counts have been read; the first one out of range names the error and
    // the finished response is dropped.
    if (!counts.fault.empty()) {
        error = counts.fault;
        return nullptr;
    }
    return response;
}

// ---- the parameter assets ----

SlotsMachineParameter ClassicMachineParameterFromJson(const Json& data) {
    SlotsMachineParameter p;
    // Shared by the normal and the special symbols; a missing list gives an empty table.
    auto readIdentities = [](const Json* list) {
        std::vector<SymbolIdentity> out;
        if (!list) return out;
        for (const auto& item : *list) {
            SymbolIdentity id(static_cast<SymbolRank>(ParameterJson::Int32(item, "_Rank")),
                              ParameterJson::Text(item, "_HitEffectName"), ParameterJson::Text(item, "_WinEffectName"),
                              ParameterJson::Text(item, "_HintEffectName"));
            id._Sprite = ParameterJson::Sprite(item, "_Sprite");
            id._BlackSprite = ParameterJson::Sprite(item, "_BlackSprite");
            id._RollSprite = ParameterJson::Sprite(item, "_RollSprite");
            id._SkipEffectName = ParameterJson::Text(item, "_SkipEffectName");
            out.push_back(std::move(id));
        }
        return out;
    };
    p._GameId = ParameterJson::Text(data, "_GameId");
    p._ProcessState = static_cast<ProcessState>(ParameterJson::Int32(data, "_ProcessState"));
    p._SecondProcessState = static_cast<SecondProcessState>(ParameterJson::Int32(data, "_SecondProcessState"));
    auto count = [&data](const char* key) {
        // Clamped before the cast, since -1 would otherwise become 4294967295. A count of 0 makes
        // Build refuse the machine, as its window then has no cells.
        return static_cast<uint32_t>(std::max(0, ParameterJson::Int32(data, key)));
    };
    p._ReelSymbolCount = count("_ReelSymbolCount");
    p._ReelCount = count("_ReelCount");
    p._WindowRowCount = count("_WindowRowCount");
    p._WindowColumnCount = count("_WindowColumnCount");
    p._SymbolIdentities = readIdentities(BuilderList(data, "_SymbolIdentities"));
    p._SpecSymbolIdentities = readIdentities(BuilderList(data, "_SpecSymbolIdentities"));
    if (const Json* strips = BuilderList(data, "_ReelRanks")) {
        for (const auto& item : *strips) {
            ReelRank strip;
            try {
                platform::FromJsonOverwrite(item, strip);
            } catch (const std::exception&) {
                // A failed read may have filled part of the strip, so it is reset. The empty strip
                // is still added below, because a strip's position is its reel number and the
                // later reels must not move up.
                strip = ReelRank{};
            }
            p._ReelRanks.push_back(std::move(strip));
        }
    }
    return p;
}

PayTableParameter ClassicPayTableFromJson(const Json& data) {
    PayTableParameter p;
    // A read that fails yields a default pay table instead of an exception, and the reset drops
    // any fields already written.
    try {
        platform::FromJsonOverwrite(data, p);
    } catch (const std::exception&) {
        p = PayTableParameter{};
    }
    return p;
}

SymbolRankParameter ClassicSymbolRanksFromJson(const Json& data) {
    SymbolRankParameter p;
    // Handled like the pay table. With default ranks the lookups have nothing from this asset to
    // go by, so the failure shows up later, when an answer is built.
    try {
        platform::FromJsonOverwrite(data, p);
    } catch (const std::exception&) {
        p = SymbolRankParameter{};
    }
    return p;
}

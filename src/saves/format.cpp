#include "saves/format.h"

#include <type_traits>
#include <utility>

#include "game/game.h"
#include "state/value.h"

namespace saves {

namespace {

using Form = Store::Form;

std::string& textOf(std::string& s) { return s; }
std::string& textOf(ui::Label& l) { return l.caption; }

template <class At>
Store text(const char* name, At at) {
    return {Form::Text, name, 1, [at](game::Game& g) { return Columns{{textOf(at(g))}}; },
            [at](game::Game& g, Columns&& c) { textOf(at(g)) = std::move(c[0][0]); }};
}

// A colour or a bar width: a whole number that a screen property holds.
template <class Get, class Set>
Store number(const char* name, Get get, Set set) {
    return {Form::Number, name, 1, [get](game::Game& g) { return Columns{{printNumber(get(g))}}; },
            [set](game::Game& g, Columns&& c) {
                long long n = 0;
                readNumber(c[0][0], n);
                set(g, n);
            }};
}

template <class At>
Store list(const char* name, At at) {
    return {Form::List, name, 1, [at](game::Game& g) { return Columns{at(g)}; },
            [at](game::Game& g, Columns&& c) { at(g) = std::move(c[0]); }};
}

template <class Record>
Record recordOf(const state::Table<Record>&);

// A table of records, one column per field in the record's column order.
template <class At>
Store table(const char* name, At at) {
    using Record = decltype(recordOf(at(std::declval<game::Game&>())));
    static constexpr int fields = static_cast<int>(Record::columns.size());
    return {Form::Table, name, fields,
            [at](game::Game& g) {
                Columns c(fields);
                for (const Record& r : at(g))
                    for (int f = 0; f < fields; ++f) c[f].push_back(r.*Record::columns[f].member);
                return c;
            },
            [at](game::Game& g, Columns&& c) {
                auto& t = at(g);
                t.clear();
                for (size_t i = 0; i < c[0].size(); ++i) {
                    Record r;
                    for (int f = 0; f < fields; ++f) r.*Record::columns[f].member = std::move(c[f][i]);
                    t.append(std::move(r));
                }
            }};
}

#define SAVED(kind, path) kind(#path, [](game::Game& g) -> auto& { return g.path; })
#define TEXT(path) SAVED(text, path)
#define LIST(path) SAVED(list, path)
#define TABLE(path) SAVED(table, path)
#define NUMBER(path)                                                      \
    number(                                                               \
        #path, [](game::Game& g) -> long long { return g.path; },         \
        [](game::Game& g, long long n) { g.path = static_cast<decltype(g.path)>(n); })
// A heat bar: its colour, then its width.
#define HEAT(bar)                                                                                   \
    number(                                                                                         \
        #bar ".colour", [](game::Game& g) -> long long { return g.bar.colour(); },                  \
        [](game::Game& g, long long n) { g.bar.setColour(static_cast<ui::Colour>(n)); }),           \
        number(                                                                                     \
            #bar ".width", [](game::Game& g) -> long long { return g.bar.width(); },                \
            [](game::Game& g, long long n) { g.bar.setWidth(state::whole(static_cast<double>(n))); })

using Layout = SavedFile::Layout;

std::vector<SavedFile> makeFiles() {
    return {
        {"info.txt", Layout::Records, {LIST(world.info)}},
        // The main save record: 169 lines.
        {"save1.qx1",
         Layout::Values,
         {
             TEXT(world.playername), TEXT(world.federation),
             TEXT(main.day), TEXT(main.number), TEXT(main.month), TEXT(main.year),
             TEXT(main.balance),
             // Lines 8 to 15: the title holders.
             TEXT(champions.belt1Champion), TEXT(champions.belt2Champion), TEXT(champions.belt3Champion),
             TEXT(champions.belt4Champion), TEXT(champions.belt5Champion), TEXT(champions.belt6Champions),
             TEXT(champions.tagchamp1), TEXT(champions.tagchamp2),
             // Lines 16 to 50: the feud table.
             TEXT(feuds.feudheading1), TEXT(feuds.feudheading2), TEXT(feuds.feudheading3),
             TEXT(feuds.feudheading4), TEXT(feuds.feudheading5),
             HEAT(feuds.heat1),
             HEAT(feuds.heat2),
             HEAT(feuds.heat3),
             HEAT(feuds.heat4),
             HEAT(feuds.heat5),
             TEXT(feuds.feud1a), TEXT(feuds.feud1b), TEXT(feuds.feud1c), TEXT(feuds.feud1d),
             TEXT(feuds.feud2a), TEXT(feuds.feud2b), TEXT(feuds.feud2c), TEXT(feuds.feud2d),
             TEXT(feuds.feud3a), TEXT(feuds.feud3b), TEXT(feuds.feud3c), TEXT(feuds.feud3d),
             TEXT(feuds.feud4a), TEXT(feuds.feud4b), TEXT(feuds.feud4c), TEXT(feuds.feud4d),
             TEXT(feuds.feud5a), TEXT(feuds.feud5b), TEXT(feuds.feud5c), TEXT(feuds.feud5d),
             // Lines 51 to 85: ratings records, production, audience model, show ratings.
             TEXT(tv.rawrating), TEXT(tv.nitrorating), TEXT(tv.fromwhen), TEXT(tv.inarow),
             TEXT(tv.highest), TEXT(tv.lowest), TEXT(tv.quality),
             NUMBER(tv.quality1.backColour), NUMBER(tv.quality2.backColour), NUMBER(tv.quality3.backColour),
             NUMBER(tv.quality4.backColour), NUMBER(tv.quality5.backColour),
             TEXT(tv.comm1a), TEXT(tv.comm1b), TEXT(tv.comm1c), TEXT(tv.comm2a), TEXT(tv.comm2b),
             TEXT(tv.comm2c), TEXT(tv.commtotal1), TEXT(tv.commtotal2),
             TEXT(tv.show1aud), TEXT(tv.show1att), TEXT(tv.show2aud), TEXT(tv.show2att),
             TEXT(tv.ppvaud), TEXT(tv.ppvatt),
             TEXT(tv.show1total), TEXT(tv.show2total), TEXT(tv.ppvtotal),
             TEXT(tv.show1num), TEXT(tv.show2num), TEXT(tv.ppvnum),
             TEXT(night.rating1), TEXT(night.rating2), TEXT(night.ratingextra),
             // Lines 86 to 113: reigns and the world title.
             TEXT(titleHistory.belt1holder), TEXT(titleHistory.belt2holder), TEXT(titleHistory.belt3holder),
             TEXT(titleHistory.belt4holder), TEXT(titleHistory.belt5holder), TEXT(titleHistory.belt6holder),
             TEXT(titleHistory.belt1length), TEXT(titleHistory.belt2length), TEXT(titleHistory.belt3length),
             TEXT(titleHistory.belt4length), TEXT(titleHistory.belt5length), TEXT(titleHistory.belt6length),
             TEXT(titleHistory.currentreign1), TEXT(titleHistory.currentreign2),
             TEXT(titleHistory.currentreign3), TEXT(titleHistory.currentreign4),
             TEXT(titleHistory.currentreign5), TEXT(titleHistory.currentreign6),
             TEXT(world.belt1count), TEXT(world.belt2count), TEXT(world.belt3count),
             TEXT(world.belt4count), TEXT(world.belt5count), TEXT(world.belt6count),
             TEXT(world.startday), TEXT(world.topbeltvalue), TEXT(world.dayssincewin),
             TEXT(world.lastppvbuyrate),
             // Lines 114 to 153: the stipulation table.
             TEXT(world.cagematchpop), TEXT(world.cagematchdays),
             TEXT(world.humantorchpop), TEXT(world.humantorchdays),
             TEXT(world.infernopop), TEXT(world.infernodays),
             TEXT(world.streetfightpop), TEXT(world.streetfightdays),
             TEXT(world.strapmatchpop), TEXT(world.strapmatchdays),
             TEXT(world.ladderpop), TEXT(world.ladderdays),
             TEXT(world.hardcorepop), TEXT(world.hardcoredays),
             TEXT(world.fallscountpop), TEXT(world.fallscountdays),
             TEXT(world.hellincellpop), TEXT(world.hellincelldays),
             TEXT(world.triplecagepop), TEXT(world.triplecagedays),
             TEXT(world.iquitpop), TEXT(world.iquitdays),
             TEXT(world.tablespop), TEXT(world.tablesdays),
             TEXT(world.stretcherpop), TEXT(world.stretcherdays),
             TEXT(world.ambulancepop), TEXT(world.ambulancedays),
             TEXT(world.firstbloodpop), TEXT(world.firstblooddays),
             TEXT(world.lastmanpop), TEXT(world.lastmandays),
             TEXT(world.laddertagpop), TEXT(world.laddertagdays),
             TEXT(world.laddertriplepop), TEXT(world.laddertripledays),
             TEXT(world.tagtablespop), TEXT(world.tagtablesdays),
             TEXT(world.tripletablespop), TEXT(world.tripletablesdays),
             // Lines 154 to 169: rival range, verdict totals, PPV, prospect, board.
             TEXT(tv.opphighestrating), TEXT(tv.opplowestrating),
             TEXT(lineup.numberofmidweeks), TEXT(lineup.numberofmondays),
             TEXT(lineup.runningmondaytotal), TEXT(lineup.midweekrunningtotal),
             TEXT(main.nextppv), TEXT(main.ppvpromotion), TEXT(ppv.levelofpromotion), TEXT(ppv.extrapop),
             TEXT(news.wrestlername), TEXT(news.ringstyle), TEXT(news.ent),
             TEXT(main.rating), TEXT(main.beingwarned), TEXT(main.weeksleft),
         }},
        {"wcw.qx1", Layout::Records, {TABLE(world.wcw)}},
        {"wwf.qx1", Layout::Records, {TABLE(world.wwf)}},
        {"ecw.qx1", Layout::Records, {TABLE(world.ecw)}},
        {"otherbig.qx1", Layout::Records, {TABLE(world.other)}},
        {"title1.qx1", Layout::Records, {LIST(champions.belt1History)}},
        {"title2.qx1", Layout::Records, {LIST(champions.belt2History)}},
        {"title3.qx1", Layout::Records, {LIST(champions.belt3History)}},
        {"title4.qx1", Layout::Records, {LIST(champions.belt4History)}},
        {"title5.qx1", Layout::Records, {LIST(champions.belt5History)}},
        {"title6.qx1", Layout::Records, {LIST(champions.belt6History)}},
        {"news.qx1", Layout::Marked, {LIST(news.newslist), LIST(main.negos)}},
        {"tempstore.qx1",
         Layout::Records,
         {LIST(negotiation.ringnames), LIST(negotiation.weeklywages), LIST(negotiation.values),
          LIST(negotiation.contractdate), LIST(negotiation.roles)}},
        {"external.qx1",
         Layout::Records,
         {LIST(deals.names), LIST(deals.feds), LIST(deals.offers), LIST(deals.days)}},
        {"yourfed.qx1", Layout::Records, {TABLE(roster.table)}},
        {"wcwmanagers.qx1", Layout::Records, {LIST(world.wcwmanagers), LIST(world.wcwmanagersmf)}},
        {"wwfmanagers.qx1", Layout::Records, {LIST(world.wwfmanagers), LIST(world.wwfmanagersmf)}},
        {"pushes.qx1", Layout::Records, {LIST(deals.pushList.items)}},
        {"turns.qx1", Layout::Records, {LIST(profile.turnedlist), LIST(profile.turnedlength)}},
        {"merchandise.qx1",
         Layout::Records,
         {LIST(merchandise.spaces), LIST(merchandise.made), LIST(merchandise.spent), LIST(merchandise.items)}},
    };
}

#undef TABLE
#undef LIST
#undef NUMBER
#undef HEAT
#undef TEXT
#undef SAVED

}  // namespace

int SavedFile::width() const {
    int w = 0;
    for (const Store& s : stores) w += s.width;
    return w;
}

const std::vector<SavedFile>& savedFiles() {
    static const std::vector<SavedFile> files = makeFiles();
    return files;
}

std::string printNumber(long long n) {
    return (n < 0 ? "-" : " ") + state::text(static_cast<double>(n < 0 ? -n : n)) + " ";
}

bool readNumber(const std::string& line, long long& n) {
    size_t b = line.find_first_not_of(' ');
    size_t e = line.find_last_not_of(' ');
    if (b == std::string::npos) return false;
    std::string digits = line.substr(b, e - b + 1);
    if (!state::isPlainNumber(digits) || digits.find('.') != std::string::npos) return false;
    double v = state::val(digits);
    // Colours are 32-bit values; a width is far smaller.
    if (v < -2147483648.0 || v > 4294967295.0) return false;
    n = state::whole<long long>(v);
    return true;
}

}  // namespace saves

/*
 * Describes every file of a saved game. savedFiles builds the list once: each file has a name, a
 * layout and an ordered list of stores. A store pairs a form and its named, kinded columns with
 * two functions. One reads a piece of game state out as text columns, and the other moves columns
 * back into it. The templates make stores for single texts, screen numbers, lists and record
 * tables. The macros bind each store to a member path of Game and name it after that path. Store
 * order within a file is line or column order, so inserting or moving a store shifts everything
 * after it.
 */
#include "saves/format.h"

#include <type_traits>
#include <utility>

#include "game/game.h"
#include "state/value.h"

namespace saves {

namespace {

using Form = Store::Form;

// These overloads let one store template work on plain strings and on label captions alike. Each
// yields the text to be read or written.
std::string& textOf(std::string& s) { return s; }
std::string& textOf(ui::Label& l) { return l.caption; }

using state::Kind;

// A store of a single column, named after the store itself.
std::vector<state::Column> one(const char* name, Kind kind) { return {{name, kind}}; }

template <class At>
Store value(const char* name, At at, Kind kind, bool emptyTaken = true) {
    // Saving makes one column of one line. Loading moves the first line of the first column back
    // into place. Every store passes true for emptyTaken unless it goes through datePart, which
    // passes false.
    return {Form::Text, name, one(name, kind), [at](game::Game& g) { return Columns{{textOf(at(g))}}; },
            [at](game::Game& g, Columns&& c) { textOf(at(g)) = std::move(c[0][0]); }, emptyTaken};
}

// A part of the calendar's date, which every day's step and every look ahead
// reads: it may not be left empty.
template <class At>
Store datePart(const char* name, At at, Kind kind) {
    return value(name, at, kind, false);
}

// A colour or a bar width: a whole number that a screen property holds. An
// empty line reads as 0.
template <class Get, class Set>
Store screenNumber(const char* name, Kind kind, Get get, Set set) {
    // The number is written with printNumber. It is read back through state::val and then
    // whole<long long>, so the setter only ever receives a whole number.
    return {Form::Number, name, one(name, kind), [get](game::Game& g) { return Columns{{printNumber(get(g))}}; },
            [set](game::Game& g, Columns&& c) { set(g, state::whole<long long>(state::val(c[0][0]))); }, true};
}

template <class At>
Store list(const char* name, At at, Kind kind) {
    // The whole list forms one column, one line per item. Loading replaces the list outright, so
    // its old items are dropped.
    return {Form::List, name, one(name, kind), [at](game::Game& g) { return Columns{at(g)}; },
            [at](game::Game& g, Columns&& c) { at(g) = std::move(c[0]); }, true};
}

// This is declared and never defined. It is used only inside decltype, to name the record type
// stored in a table.
template <class Record>
Record recordOf(const state::Table<Record>&);

// A table of records, one column per field in the record's column order, each
// of its column's kind.
template <class At>
Store table(const char* name, At at) {
    using Record = decltype(recordOf(at(std::declval<game::Game&>())));
    // The field count comes from the record's column array; for Wrestler it is 19.
    static constexpr int fields = static_cast<int>(Record::columns.size());
    return {Form::Table, name, {Record::kinds.begin(), Record::kinds.end()},
            [at](game::Game& g) {
                // The columns are column-major: c[f] holds field f of every record, in table
                // order. For example, a Wrestler table of 3 records saves as 19 columns of 3 lines
                // each.
                Columns c(fields);
                for (const Record& r : at(g))
                    for (int f = 0; f < fields; ++f) c[f].push_back(r.*Record::columns[f].member);
                return c;
            },
            [at](game::Game& g, Columns&& c) {
                auto& t = at(g);
                // Loading clears the table first and takes the record count from column 0. Every
                // other column is read at the same indexes, so each column must be at least as
                // long as column 0.
                t.clear();
                for (size_t i = 0; i < c[0].size(); ++i) {
                    Record r;
                    // Fields are moved out of the columns, which the writer owns once they are
                    // passed in.
                    for (int f = 0; f < fields; ++f) r.*Record::columns[f].member = std::move(c[f][i]);
                    t.append(std::move(r));
                }
            },
            true};
}

// Turns a member path into a store named by the path's spelling. For example, NUMBER(main.balance)
// names its store "main.balance" and reads g.main.balance. __VA_OPT__ adds the comma only when a
// kind follows, because TABLE passes none.
#define SAVED(form, path, ...) form(#path, [](game::Game& g) -> auto& { return g.path; } __VA_OPT__(, ) __VA_ARGS__)
// A value by what the game writes there.
#define TEXT(path) SAVED(value, path, Kind::text)
// A number kept as a text line of kind numberOrEmpty; the game's string is saved and loaded as it
// stands.
#define NUMBER(path) SAVED(value, path, Kind::numberOrEmpty)
#define DATE(path, kind) SAVED(datePart, path, Kind::kind)
// A list of texts, or of numbers.
#define LIST(path) SAVED(list, path, Kind::text)
// A list of numbers in one column of kind numberOrEmpty, such as the negotiation wages and values
// in tempstore.qx1.
#define NUMBERS(path) SAVED(list, path, Kind::numberOrEmpty)
// TABLE names no kind, because each field takes its kind from the record's own kinds array.
#define TABLE(path) SAVED(table, path)
// A colour property passes through long long both ways and is cast back to the property's own type
// on load. HEAT below makes two stores for each bar, colour then width, so each bar fills two
// lines of the main record.
#define COLOUR(path)                                                            \
    screenNumber(                                                               \
        #path, Kind::colour, [](game::Game& g) -> long long { return g.path; }, \
        [](game::Game& g, long long n) { g.path = static_cast<decltype(g.path)>(n); })
// A heat bar: its colour, then its width.
#define HEAT(bar)                                                                                    \
    screenNumber(                                                                                    \
        #bar ".colour", Kind::colour, [](game::Game& g) -> long long { return g.bar.colour(); },     \
        [](game::Game& g, long long n) { g.bar.setColour(static_cast<ui::Colour>(n)); }),            \
        screenNumber(                                                                                \
            #bar ".width", Kind::barWidth, [](game::Game& g) -> long long { return g.bar.width(); }, \
            [](game::Game& g, long long n) { g.bar.setWidth(state::whole(static_cast<double>(n))); })

using Layout = SavedFile::Layout;

// Only save1.qx1 uses the Values layout, and only news.qx1 the Marked one; every other file is
// Records. A file with several stores, such as tempstore.qx1 or merchandise.qx1, lists them in the
// order their columns are kept.
std::vector<SavedFile> makeFiles() {
    return {
        {"info.txt", Layout::Records, {LIST(world.info)}},
        // The main save record: 169 lines.
        {"save1.qx1",
         Layout::Values,
         {
             TEXT(world.playername), TEXT(world.federation),
             DATE(main.day, weekday), DATE(main.number, whole), DATE(main.month, month), DATE(main.year, year),
             NUMBER(main.balance),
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
             NUMBER(tv.rawrating), NUMBER(tv.nitrorating), TEXT(tv.fromwhen), NUMBER(tv.inarow),
             NUMBER(tv.highest), NUMBER(tv.lowest), NUMBER(tv.quality),
             COLOUR(tv.quality1.backColour), COLOUR(tv.quality2.backColour), COLOUR(tv.quality3.backColour),
             COLOUR(tv.quality4.backColour), COLOUR(tv.quality5.backColour),
             NUMBER(tv.comm1a), NUMBER(tv.comm1b), NUMBER(tv.comm1c), NUMBER(tv.comm2a), NUMBER(tv.comm2b),
             NUMBER(tv.comm2c), NUMBER(tv.commtotal1), NUMBER(tv.commtotal2),
             NUMBER(tv.show1aud), NUMBER(tv.show1att), NUMBER(tv.show2aud), NUMBER(tv.show2att),
             NUMBER(tv.ppvaud), NUMBER(tv.ppvatt),
             NUMBER(tv.show1total), NUMBER(tv.show2total), NUMBER(tv.ppvtotal),
             NUMBER(tv.show1num), NUMBER(tv.show2num), NUMBER(tv.ppvnum),
             NUMBER(night.rating1), NUMBER(night.rating2), NUMBER(night.ratingextra),
             // Lines 86 to 113: reigns and the world title.
             TEXT(titleHistory.belt1holder), TEXT(titleHistory.belt2holder), TEXT(titleHistory.belt3holder),
             TEXT(titleHistory.belt4holder), TEXT(titleHistory.belt5holder), TEXT(titleHistory.belt6holder),
             NUMBER(titleHistory.belt1length), NUMBER(titleHistory.belt2length), NUMBER(titleHistory.belt3length),
             NUMBER(titleHistory.belt4length), NUMBER(titleHistory.belt5length), NUMBER(titleHistory.belt6length),
             NUMBER(titleHistory.currentreign1), NUMBER(titleHistory.currentreign2),
             NUMBER(titleHistory.currentreign3), NUMBER(titleHistory.currentreign4),
             NUMBER(titleHistory.currentreign5), NUMBER(titleHistory.currentreign6),
             NUMBER(world.belt1count), NUMBER(world.belt2count), NUMBER(world.belt3count),
             NUMBER(world.belt4count), NUMBER(world.belt5count), NUMBER(world.belt6count),
             NUMBER(world.startday), NUMBER(world.topbeltvalue), NUMBER(world.dayssincewin),
             TEXT(world.lastppvbuyrate),
             // Lines 114 to 153: the stipulation table.
             NUMBER(world.cagematchpop), NUMBER(world.cagematchdays),
             NUMBER(world.humantorchpop), NUMBER(world.humantorchdays),
             NUMBER(world.infernopop), NUMBER(world.infernodays),
             NUMBER(world.streetfightpop), NUMBER(world.streetfightdays),
             NUMBER(world.strapmatchpop), NUMBER(world.strapmatchdays),
             NUMBER(world.ladderpop), NUMBER(world.ladderdays),
             NUMBER(world.hardcorepop), NUMBER(world.hardcoredays),
             NUMBER(world.fallscountpop), NUMBER(world.fallscountdays),
             NUMBER(world.hellincellpop), NUMBER(world.hellincelldays),
             NUMBER(world.triplecagepop), NUMBER(world.triplecagedays),
             NUMBER(world.iquitpop), NUMBER(world.iquitdays),
             NUMBER(world.tablespop), NUMBER(world.tablesdays),
             NUMBER(world.stretcherpop), NUMBER(world.stretcherdays),
             NUMBER(world.ambulancepop), NUMBER(world.ambulancedays),
             NUMBER(world.firstbloodpop), NUMBER(world.firstblooddays),
             NUMBER(world.lastmanpop), NUMBER(world.lastmandays),
             NUMBER(world.laddertagpop), NUMBER(world.laddertagdays),
             NUMBER(world.laddertriplepop), NUMBER(world.laddertripledays),
             NUMBER(world.tagtablespop), NUMBER(world.tagtablesdays),
             NUMBER(world.tripletablespop), NUMBER(world.tripletablesdays),
             // Lines 154 to 169: rival range, verdict totals, PPV, prospect, board.
             NUMBER(tv.opphighestrating), NUMBER(tv.opplowestrating),
             NUMBER(lineup.numberofmidweeks), NUMBER(lineup.numberofmondays),
             NUMBER(lineup.runningmondaytotal), NUMBER(lineup.midweekrunningtotal),
             TEXT(main.nextppv), TEXT(main.ppvpromotion), NUMBER(ppv.levelofpromotion), NUMBER(ppv.extrapop),
             TEXT(news.wrestlername), TEXT(news.ringstyle), NUMBER(news.ent),
             NUMBER(main.rating), TEXT(main.beingwarned), NUMBER(main.weeksleft),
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
         {LIST(negotiation.ringnames), NUMBERS(negotiation.weeklywages), NUMBERS(negotiation.values),
          SAVED(list, negotiation.contractdate, Kind::contract), NUMBERS(negotiation.roles)}},
        {"external.qx1",
         Layout::Records,
         {LIST(deals.names), LIST(deals.feds), NUMBERS(deals.offers), NUMBERS(deals.days)}},
        {"yourfed.qx1", Layout::Records, {TABLE(roster.table)}},
        {"wcwmanagers.qx1", Layout::Records, {LIST(world.wcwmanagers), SAVED(list, world.wcwmanagersmf, Kind::sex)}},
        {"wwfmanagers.qx1", Layout::Records, {LIST(world.wwfmanagers), SAVED(list, world.wwfmanagersmf, Kind::sex)}},
        {"pushes.qx1", Layout::Records, {LIST(deals.pushList.items)}},
        {"turns.qx1", Layout::Records, {LIST(profile.turnedlist), NUMBERS(profile.turnedlength)}},
        {"merchandise.qx1",
         Layout::Records,
         {LIST(merchandise.spaces), NUMBERS(merchandise.made), NUMBERS(merchandise.spent), NUMBERS(merchandise.items)}},
    };
}

#undef HEAT
#undef COLOUR
#undef TABLE
#undef NUMBERS
#undef LIST
#undef DATE
#undef NUMBER
#undef TEXT
#undef SAVED

}  // namespace

// Sums the widths of the file's stores in order, so every store added to a file's list widens that
// file.
int SavedFile::width() const {
    int w = 0;
    for (const Store& s : stores) w += s.width();
    return w;
}

const std::vector<SavedFile>& savedFiles() {
    // A function-local static: makeFiles runs on the first call only, even if several threads make
    // that call together, and every later call returns the same vector.
    static const std::vector<SavedFile> files = makeFiles();
    return files;
}

// Writes the sign, then the magnitude through state::text as a double, then a trailing space. A
// negative number starts with "-", and any other number starts with a space in place of the sign.
std::string printNumber(long long n) {
    return (n < 0 ? "-" : " ") + state::text(static_cast<double>(n < 0 ? -n : n)) + " ";
}

}  // namespace saves

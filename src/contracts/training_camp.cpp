/*
 * Runs the training camp: a random prospect is drawn with a name, a camp ring style and an
 * entertainment value, shown on the news screen, and on confirmation written to the roster as a
 * new contracted wrestler. newprospect fills the screen's wrestlername, ringstyle and ent
 * captions. signtocontract needs that name, opens the signing form and presets the weapon.
 * confirmsigning reads the form back, builds the roster record through prospectdescription,
 * weaponphrase and rosterringstyle, then clears the prospect and returns to the main screen. The
 * name lists, the style table and the weapon table are fixed, and lookups into the last two go by
 * exact caption text.
 */
#include "contracts/training_camp.h"

#include <array>
#include <string_view>

#include "game/game.h"
#include "market/rows.h"
#include "state/value.h"

namespace contracts {

namespace {

using state::text;
using state::val;

// First names for prospects; entry 0 is never drawn (see newprospect).
constexpr std::array<std::string_view, 82> kFirstNames = {
    "Mr.",    "Bobby",  "Marty",   "Shawn",   "Sean",      "Shane",       "David",  "Dave",    "Adam",
    "Andy",   "Andrew", "John",    "Jonathan", "Johnny",   "Pete",        "Peter",  "Arnie",   "Arnold",
    "Sylvester", "Chris", "Christopher", "Craig", "Mark",  "Mike",        "Mikey",  "Bill",    "William",
    "Chuck",  "Lester", "Ernest",  "Brad",    "Jimmy",     "Tony",        "Terry",  "Bret",    "Owen",
    "Davey",  "Jack",   "Joe",     "Billy",   "Kevin",     "Robbie",      "Vince",  "Eric",    "Mick",
    "Michael", "Ian",   "Steve",   "Dick",    "Don",       "Dan",         "Joey",   "Charlie", "Steven",
    "Kurt",   "Curt",   "Rick",    "Ricky",   "Scott",     "Rob",         "Robert", "Gary",    "Tommy",
    "Jerry",  "Christian", "Thomas", "Eddie", "Paul",      "Barry",       "Brian",  "Troy",    "Alex",
    "Jeff",   "Matt",   "Dean",    "Lance",   "Ric",       "Graham",      "Lee",    "Todd",    "Martin",
    "Ant"};

// Surnames for prospects; entry 0 is never drawn (see newprospect).
constexpr std::array<std::string_view, 138> kSurnames = {
    "Tuffman",   "Adams",     "Anderson",  "Apperley",  "Anslow",    "Andrews",   "Archer",    "Austin",
    "Banbury",   "Bantham",   "Baldwin",   "Barrington", "Baker",    "Bennett",   "Benson",    "Billington",
    "Bishop",    "Bradbury",  "Brookes",   "Brown",     "Black",     "Bryant",    "Cain",      "Cameron",
    "Campbell",  "Carrington", "Chadwick", "Charlton",  "Clarke",    "Coates",    "Cole",      "Collins",
    "Cook",      "Coombes",   "Cookson",   "Cooper",    "Daniels",   "Darwin",    "Davies",    "Dawson",
    "Davison",   "Doherty",   "Dudley",    "Eaton",     "Edmonds",   "Edwards",   "Ellis",     "Evans",
    "Everest",   "Fernandez", "Ferguson",  "French",    "Foster",    "Fox",       "Freeman",   "Garner",
    "Gibbons",   "Gibson",    "Godwinn",   "Goodman",   "Grant",     "Green",     "Hall",      "Hancock",
    "Hammond",   "Hannigan",  "Harding",   "Harris",    "Hart",      "Healey",    "Henderson", "Hill",
    "Howard",    "Hyatt",     "Hunt",      "Jackson",   "Johnson",   "Jones",     "Kent",      "Kirby",
    "Knight",    "Kirkwood",  "Kyle",      "Lancaster", "Lane",      "Langley",   "Layton",    "Lawrence",
    "Lloyd",     "Locke",     "McCartney", "McEwan",    "Macdonald", "McGowan",   "McLeod",    "Malone",
    "Matthews",  "Morgan",    "Morris",    "Murray",    "Newton",    "Nicholls",  "Newman",    "North",
    "O' Brien",  "O' Leary",  "O' Neil",   "Page",      "Palmer",    "Parkman",   "Philips",   "Prince",
    "Price",     "Randall",   "Ramsay",    "Reece",     "Richards",  "Reeves",    "Riggs",     "Sanders",
    "Saunders",  "Sharpe",    "Simmons",   "Short",     "Smith",     "Summers",   "Sykes",     "Tanner",
    "Taylor",    "Valentine", "Tyler",     "Walker",    "West",      "Whitehouse", "White",    "Williams",
    "Wright",    "Young"};

// Camp ring styles in the order of the draw: the roster's name for the style,
// the lowest entertainment and the width of its range, and the six sentences
// of the description by entertainment band (highest band first).
struct CampStyle {
    // The style's caption on the prospect screen; campstyle matches it exactly against
    // n.ringstyle.caption.
    std::string_view name;
    // The ring style written to the roster record, which can differ from the camp name (Brawler
    // becomes "Hardcore").
    std::string_view rosterStyle;
    // The lowest entertainment a prospect of this style can have.
    int lowest;
    // The number of possible values: a prospect's entertainment runs from lowest to lowest + width
    // - 1, e.g. Old Style 35 to 72.
    int width;
    // Indexed by the band from prospectdescription; a style whose range stays below a band's
    // threshold never uses that band's sentence.
    std::array<std::string_view, 6> sentences;
};

// The draw picks each of the eight styles with equal chance. The ranges are Basic 55-85, Technical
// 60-95, High Flyer 50-90, Cruiserweight 65-95, Super Heavyweight 35-65, Power 60-90 and Brawler
// 45-80.
constexpr std::array<CampStyle, 8> kCampStyles = {{
    {"Old Style", "Old Heavyweight", 35, 38,
     {"", "Surprisingly entertaining despite his lack of wrestling ability.",
      "A good performer in the ring despite an old fashioned wrestling style.",
      "An above average performer in the ring despite a lack of wrestling ability.",
      "Uses an old style of wrestling and is not very entertaining.",
      "He might have fitted in perfectly a decade or two ago but now his style is too dated."}},
    {"Basic Wrestler", "Basic Wrestler", 55, 31,
     {"Has fair ability in the ring and can entertain the crowd extremely well.",
      "A good wrestler with enough moves to back up his effective ring presence.",
      "Average all round wrestler who entertains well in the ring.",
      "Has a basic range of moves but finds it hard to put on a good match.",
      "Uses the basic wrestling moves and holds but isn't very effective in the ring.",
      "Has few moves and fails to impress when in the ring."}},
    {"Technical Wrestler", "Technical Wrestler", 60, 36,
     {"Has excellent in ring ability and puts on a scientific exhibition every time he wrestles.",
      "Very good wrestling ability. Smoothly executes a wide range of great wrestling moves and holds.",
      "A good solid technical wrestler but has a limited range of moves.",
      "Uses various holds and moves but can often be quite sloppy.",
      "Tries various holds in the ring but cannot put together a fluent match.",
      "Has his sights set way too high. Performs poorly in the ring while trying too many complex moves."}},
    {"High Flyer", "High Flyer", 50, 41,
     {"Excellent high flying wrestler who shows a lot of energy in his matches.",
      "Very talented wrestler who uses a high flying style in the ring.",
      "Good high flying wrestler who shows weaknesses when trying the more complex routines.",
      "Average wrestler who struggles to keep up with the pace in his matches.",
      "Attempts a lot of high risk and high speed moves but executes them poorly.",
      "Often misses spots and mistimes moves."}},
    {"Cruiserweight", "Cruiserweight", 65, 31,
     {"Excellent cruiserweight who executes some breath-taking moves.",
      "Very talented cruiserweight with good speed and aability.",
      "Has good ability in the ring although not as skilled as most of the cruiserweights.",
      "Below average cruiserweight. Doesn't have the range of moves that other cruiserweights have.",
      "A poor addition to the cruiserweight division. Makes many mistakes while attempting high risk moves.",
      "A cruiserweight by weight but definitely not by style. Very poor ability."}},
    {"Super Heavyweight", "Big Man", 35, 31,
     {"A surprisingly agile wrestler for his size.", "A surprisingly entertaining wrestler for his size.",
      "A good wrestler for his size. He can perform moves that people half his weight perform.",
      "The average big wrestler. Quite slow and has limited moves.",
      "A typical big wrestler. He is fairly boring to watch as he uses mainly forearms.",
      "Terrible wrestler who is very slow in the ring and has no moves whatsoever."}},
    {"Power Based", "Powerful", 60, 31,
     {"A great physical specimen who can execute a wide range of wrestling moves.",
      "A powerhouse with good ability in the ring.", "A power based wrestler who uses several hard hitting moves.",
      "He uses his power to his advantage in the ring but doesn't use many wrestling moves.",
      "He has a great physique but is fairly slow and sometimes clumsy in the ring.",
      "More a body builder than a wrestler. Has almost no wrestling ability whatsoever."}},
    {"Brawler", "Hardcore", 45, 36,
     {"Surprisingly has a wide range of moves to back up his wild brawling style.",
      "Puts on some great streetfights and loves the no rules situation.",
      "Above average brawler who likes to take his fights all over the arena.",
      "Uses a pure brawling style which can get boring to watch.",
      "The fans soon get tired of his kick-punch offense which he calls brawling.",
      "Terrible at selling moves and very slow in the ring."}},
}};

// Each pair is the signing form's weapon choice and the phrase stored in the roster record. The
// order here is the order of weaponchoices, so combo index 0 is "Chair".
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kWeapons = {{
    {"Chair", "a chair"},
    {"Kendo Stick", "the kendo stick"},
    {"Nightstick", "the Nightstick"},
    {"Baseball Bat", "the Baseball Bat"},
    {"Brass Knuckles", "some brass knuckles"},
    {"American Flag", "the American flag"},
    {"Union Jack", "the Union Jack"},
    {"Canadian Flag", "the Canadian flag"},
}};

// Linear search by exact name; nullptr for any caption not in kCampStyles, including an empty one.
const CampStyle* campstyle(const std::string& name) {
    for (const CampStyle& s : kCampStyles)
        if (s.name == name) return &s;
    return nullptr;
}

// Whether any wrestler of the roster or of a source roster bears the name.
bool nametaken(game::Game& game, const std::string& name) {
    // Covers the player's roster table and the four source rosters in the world, so a prospect or
    // ring name cannot duplicate any of them.
    const auto& w = game.world;
    return game.roster.table.contains(name) || w.wcw.contains(name) || w.wwf.contains(name) || w.ecw.contains(name) ||
           w.other.contains(name);
}

}  // namespace

// Shows the main screen before hiding the news screen; both the prospect screen and the signing
// form return through here.
void backtomain(game::Game& game) {
    game.main.show();
    game.news.hide();
}

// Shows the signing form over the prospect.
void signtocontract(game::Game& game) {
    NewsScreen& n = game.news;
    // An empty name means no prospect is waiting, either because none was drawn or because
    // newprospect discarded a taken name.
    if (n.wrestlername.caption.empty()) {
        game.dialogs.inform("There currently is not a wrestler ready for the move to television at " +
                            game.main.openTrainingCamp.caption + ".");
        return;
    }
    // The kept ring name defaults to the prospect's drawn name; toggleringname switches to a typed
    // one.
    n.keptRingName.caption = n.wrestlername.caption;
    n.finisherText.text.clear();
    // Resets the weapon to the first choice of weaponchoices, so an untouched combo still passes
    // the weapon check in confirmsigning.
    n.weaponCombo.text = "Chair";
    n.weaponCombo.index = 0;
    n.showSigningForm();
}

void toggleringname(game::Game& game) {
    NewsScreen& n = game.news;
    // keptRingName and ringNameText are shown one at a time. The visible one decides which name
    // confirmsigning uses.
    const bool typing = n.keptRingName.visible;
    n.keptRingName.visible = !typing;
    n.ringNameText.visible = typing;
    // Any typed name is discarded on every toggle, so switching back starts from an empty box.
    n.ringNameText.text.clear();
}

// A name may not start with a digit or a blank: caught as its first character is typed.
void checkentry(game::Game& game, ui::TextBox& entry) {
    const std::string& t = entry.text;
    // Tests only a one-character text, so this relies on being called as each character is typed.
    if (t.size() == 1 && (t[0] == ' ' || (t[0] >= '0' && t[0] <= '9'))) {
        game.dialogs.inform("The name given to your wrestler must not begin with a number or a space.");
        entry.text.clear();
    }
}

void confirmsigning(game::Game& game) {
    NewsScreen& n = game.news;
    const bool typed = n.ringNameText.visible;
    // With the typed box visible the typed text is used, even when empty; otherwise the prospect's
    // drawn name is used.
    const std::string name = typed ? n.ringNameText.text : n.wrestlername.caption;
    bool refused = false;
    // The name and finisher checks form one chain, so at most one of them is reported per attempt.
    // The weapon check below is separate and can add a second dialog.
    if (typed && name.empty()) {
        game.dialogs.inform("You have not given this wrestler a ring name.");
        refused = true;
    } else if (typed && nametaken(game, name)) {
        // Only a typed name is checked for duplicates. The drawn name was already checked by
        // newprospect.
        game.dialogs.message("The backroom staff have refused to allow the ring name " + name + " for this wrestler.",
                             platform::Buttons::Ok, "");
        n.ringNameText.text.clear();
        refused = true;
    } else if (n.finisherText.text.empty()) {
        game.dialogs.inform("You have not given this wrestler a finishing move.");
        refused = true;
    }
    if (n.weaponCombo.text.empty()) {
        game.dialogs.inform("You must select a weapon for your wrestler.");
        refused = true;
    }
    if (refused) return;

    // The entertainment caption is the one newprospect wrote, so the band is taken from the drawn
    // value.
    const std::string description = prospectdescription(game.world.federation, game.main.openTrainingCamp.caption,
                                                        n.ringstyle.caption, val(n.ent.caption));
    const std::string weapon = weaponphrase(n.weaponCombo.text);
    // Both lookups return empty text for a caption outside their tables; the signing stops before
    // anything is appended.
    if (description.empty() || weapon.empty()) {
        game.dialogs.inform("This wrestler cannot be signed: his ring style or weapon is not one the promotion knows.");
        return;
    }
    // Every signed prospect starts with the same fixed draw, wages, value, role and retire values.
    // Only the name, entertainment, alignment, finisher and its type, weapon and style come from
    // the form.
    const shell::SourceWrestler prospect{.names = name,
                                         .pop = "25",
                                         .ent = n.ent.caption,
                                         .wages = "1500",
                                         .value = "30000",
                                         .desc = description,
                                         .role = "1",
                                         .prob = "",
                                         .alterego = "no",
                                         .heelface = n.alignment.caption,
                                         .finishers = n.finisherText.text,
                                         .tagteam = "no",
                                         .weapon = weapon,
                                         .finishertype = n.finisherType.caption == "Pin" ? "p" : "s",
                                         .ringstyle = rosterringstyle(n.ringstyle.caption),
                                         .retire = "25"};
    // The contract runs three years from the current month, e.g. "March 1999" when main shows
    // March 1998.
    game.roster.table.append(market::rosterrow(prospect, game.main.month + " " + text(val(game.main.year) + 3), "85"));
    game.dialogs.inform("This wrestler is now under contract to your Promotion.");
    // Clearing the prospect makes a second signtocontract report that no wrestler is ready, until
    // newprospect draws another.
    n.wrestlername.caption.clear();
    n.ringstyle.caption.clear();
    n.ent.caption.clear();
    backtomain(game);
}

std::string prospectdescription(const std::string& code, const std::string& camp, const std::string& campStyle,
                                double ent) {
    const CampStyle* s = campstyle(campStyle);
    if (!s) return {};
    // Thresholds are strict: ent 91 gives band 0, 90 gives band 1, 71 band 2, 51 band 4 and
    // anything up to 50 band 5. For example, Old Style at 72 gets band 2, "A good performer...".
    const int band = ent > 90 ? 0 : ent > 80 ? 1 : ent > 70 ? 2 : ent > 60 ? 3 : ent > 50 ? 4 : 5;
    // The federation code and camp caption prefix the sentence, e.g. "A product of the WWF <camp>.
    // ".
    return "A product of the " + code + " " + camp + ". " + std::string(s->sentences[band]);
}

std::string rosterringstyle(const std::string& campStyle) {
    const CampStyle* s = campstyle(campStyle);
    // Empty text for an unknown camp style, which confirmsigning treats as a refusal.
    return s ? std::string(s->rosterStyle) : std::string();
}

std::string weaponphrase(const std::string& choice) {
    // Exact, case-sensitive match on the combo text; anything typed rather than picked gives empty
    // text.
    for (const auto& [name, phrase] : kWeapons)
        if (name == choice) return std::string(phrase);
    return {};
}

void newprospect(game::Game& game) {
    NewsScreen& n = game.news;
    // A draw gives 1 to n - 1, so entry 0 of each list ("Mr.", "Tuffman") stays in the list but never
    // names a prospect: the camp's rules leave those two out.
    n.wrestlername.caption = std::string(kFirstNames[game.dice.draw(kFirstNames.size() - 1)]);
    n.wrestlername.caption += " " + std::string(kSurnames[game.dice.draw(kSurnames.size() - 1)]);
    // A name already in use is not redrawn. The prospect is cleared, and the camp shows no
    // wrestler until the next call.
    if (nametaken(game, n.wrestlername.caption)) {
        n.wrestlername.caption.clear();
        n.ringstyle.caption.clear();
        n.ent.caption.clear();
        return;
    }
    // A draw of 1 to 8 becomes an index of 0 to 7.
    const CampStyle& s = kCampStyles[game.dice.draw(kCampStyles.size()) - 1];
    n.ringstyle.caption = std::string(s.name);
    // The draw of 1 to width, minus 1, spreads the value over the style's range, e.g. Basic
    // Wrestler 55 + (1..31) - 1 = 55..85.
    n.ent.caption = text(s.lowest + game.dice.draw(s.width) - 1);
}

void opentrainingcamp(game::Game& game) {
    NewsScreen& n = game.news;
    // The heading names the camp by the main screen button's caption, the same text used in
    // signtocontract and the description.
    n.heading.caption = "Latest Prospect Of " + game.main.openTrainingCamp.caption;
    n.showCamp();
    n.show();
    game.main.hide();
}

std::vector<std::string> weaponchoices() {
    std::vector<std::string> choices;
    // Only the choice names are listed; the phrases stay internal to weaponphrase.
    for (const auto& [choice, phrase] : kWeapons) choices.emplace_back(choice);
    return choices;
}

}  // namespace contracts

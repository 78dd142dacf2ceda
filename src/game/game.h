#pragma once
// The game: one object per screen, the platform services, and the dispatcher
// that runs every event handler.
#include <functional>
#include <stdexcept>

#include "platform/platform.h"
#include "ui/screen.h"
#include "booking/booking_screen.h"
#include "booking/lineup_screen.h"
#include "booking/night_store.h"
#include "booking/profile_screen.h"
#include "business/ppv_screen.h"
#include "business/tv_screen.h"
#include "contracts/negotiation_screen.h"
#include "contracts/news_screen.h"
#include "events/bracket_screen.h"
#include "events/royal_rumble_screen.h"
#include "feuds/feud_screen.h"
#include "market/deals_screen.h"
#include "merchandise/merchandise_screen.h"
#include "otherrosters/other_rosters_screen.h"
#include "otherrosters/outside_profile_screen.h"
#include "roster/roster_screen.h"
#include "shell/main_screen.h"
#include "shell/promotion_choice_screen.h"
#include "shell/startup_screen.h"
#include "shell/title_screen.h"
#include "shownight/playback_screen.h"
#include "shownight/results_screen.h"
#include "shownight/show_screen.h"
#include "shownight/venue_screen.h"
#include "titles/champions_screen.h"
#include "titles/title_history_screen.h"

namespace game {

// Thrown to end the program; the dispatcher catches it and nothing after it runs.
struct ProgramEnd {};

class Game {
public:
    explicit Game(platform::Services services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Program start: shows the start-up screen and starts its timer.
    void start();

    // Runs one event handler; false once the program has ended.
    bool dispatch(const std::function<void()>& handler);
    bool ended() const { return ended_; }

    platform::Dice& dice;
    platform::Dialogs& dialogs;
    platform::Clock& clock;
    platform::Pictures& pictures;
    platform::Files& files;

    // Every screen registers itself here when it is made, so a rule that must
    // reach all screens walks this and needs no list of its own.
    ui::Desktop desktop;

    // Screens, in the order of their window numbers. Created with the Game,
    // never destroyed.
    ::shell::TitleScreen world{*this};
    ::shell::PromotionChoiceScreen promotionChoice{*this};
    ::shell::MainScreen main{*this};
    ::titles::ChampionsScreen champions{*this};
    ::titles::TitleHistoryScreen titleHistory{*this};
    ::roster::RosterScreen roster{*this};
    ::booking::ProfileScreen profile{*this};
    ::contracts::NewsScreen news{*this};
    ::feuds::FeudScreen feuds{*this};
    ::business::TvScreen tv{*this};
    ::booking::BookingScreen booking{*this};
    ::booking::NightStore night{*this};
    ::booking::LineUpScreen lineup{*this};
    ::shownight::ShowScreen show{*this};
    ::shownight::PlaybackScreen playback{*this};
    ::shownight::VenueScreen venue{*this};
    ::shownight::ResultsScreen results{*this};
    ::market::DealsScreen deals{*this};
    ::events::RoyalRumbleScreen rumble{*this};
    ::shell::StartupScreen startup{*this};
    ::events::BracketScreen bracket{*this};
    ::business::PpvScreen ppv{*this};
    ::merchandise::MerchandiseScreen merchandise{*this};
    ::contracts::NegotiationScreen negotiation{*this};
    ::otherrosters::OtherRostersScreen otherRosters{*this};
    ::otherrosters::OutsideProfileScreen outsideProfile{*this};

private:
    bool ended_ = false;
};

// Loads a picture file of the working folder into an image. A missing or
// unreadable file gets a message box naming it, and the image shows nothing.
bool loadPicture(Game& game, ui::Image& image, const std::string& file);

}  // namespace game

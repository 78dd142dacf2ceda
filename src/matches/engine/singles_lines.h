#pragma once
// The opening exchange of a singles match: the early advantage and the
// comeback, each by the man's ring style.
#include <array>
#include <string_view>

namespace matches {

// Two lines per ring style (in the order of kOpeningRingStyles,
// singles_front.cpp), by the draw of 1 or 2.
inline constexpr std::array<std::string_view, 16> kOpenings = {
    // Old Heavyweight
    "<O> takes control of the match with a series of kicks and punches!",
    "Some slams and headlocks by <O> get him the early advantage!",
    // Basic Wrestler
    "<O> gets the early advantage with some lively offense!",
    "<O> uses dropkicks and arm bars to take control early on!",
    // Technical Wrestler
    "<O> uses a fine display of wrestling to take control of the match!",
    "<O> maintains his early advantage with some classic wrestling holds!",
    // High Flyer
    "<O> starts off the match with some fast paced offense!",
    "<O> with some top rope moves to gain the early advantage!",
    // Cruiserweight
    "<O> kicks things off with some great top rope moves!",
    "<O> turns up the pace with some fantastic high risk moves!",
    // Big Man
    "<O> uses his size to gain the advantage!",
    "<O> takes control with a barrage of forearms!",
    // Hardcore
    "<O> takes the fight straight to the outside, using everything he can behind the referee's back!",
    "<O> gets in early with some bar-fight brawling!",
    // Powerful
    "<O> takes control with some stiff offense!",
    "<O> shows great strength with some hard hitting power moves!",
};

// Four lines per ring style of the man coming back: against a different
// style by the draw of 1 or 2, then against the same style by the draw.
inline constexpr std::array<std::string_view, 32> kComebacks = {
    // Old Heavyweight
    "<C> slows the match down with some right hands!",
    "<C> fights back and gets <O> in a headlock!",
    "But <C> fights back with kicks and punches to change the momentum of the match!",
    "<C> gets himself back in the match and takes control with some holds!",
    // Basic Wrestler
    "<C> fights his way into the match and hits a series of dropkicks!",
    "<C> catches <O> with a cross body off the ropes, and takes control!",
    "<C> turns the momentum around with a series of clotheslines and slams!",
    "<C> mounts the comeback after a double clothesline knocked both men down!",
    // Technical Wrestler
    "<C> uses his knowledge of wrestling to turn things around!",
    "<C> with some great wrestling skill, brings himself back into the match!",
    "<C> reverses his way out of a hold and takes control!",
    "An error by <O> allows <C> to show what he can do in the ring!",
    // High Flyer
    "<C> gets the momentum going in his favour with some high flying moves!",
    "<C> gets back in the match with some moves off the ropes!",
    "<C> equals <O>'s speed and takes control of the match!",
    "<C> fights back with some moves off the ropes!",
    // Cruiserweight
    "<C> uses his great quickness to take control for himself!",
    "<C> surprises <O> with a sudden burst of incredible moves!",
    "<C> replies with some dazzling aerial moves!",
    "<C> takes the advantage and maintains the fast pace!",
    // Big Man
    "<C> uses his size to force his way into the match!",
    "<C> with some big forearm shots reverses control of this match!",
    "But <C> withstands the offense and hits back with some forearms of his own!",
    "<C> absorbs the offense and fights back with some powerful forearms!",
    // Hardcore
    "<C> hits back with raw streetfighting!",
    "<C> uses the outside area to take the advantage!",
    "<C> dishes out some punishment of his own with some closed fists to the head!",
    "<C> fights his way back into this brawl!",
    // Powerful
    "<C> fights back with some hard hitting offense!",
    "<C> powers his way into the match!",
    "<C> fights back with his own powerful offense!",
    "<C> equals the power shown by <O> and takes control!",
};

}  // namespace matches

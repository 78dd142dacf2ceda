/*
 * Fixed sentences for contract and release news, each naming the wrestler by a "<name>"
 * placeholder; some also carry "<promotion>" or "<month> <year>".
 */
#pragma once
// The news of contract talks and releases.
#include <string_view>

namespace contracts {

inline constexpr std::string_view kSignedNews =
    "<name> has signed the contract you offered him and is now an employee of your Promotion.";
// Here <promotion> is the promotion the wrestler stays with.
inline constexpr std::string_view kRemainsNews = "<name> has decided to remain with <promotion>.";
// These lines answer an offer to an outside wrestler; the kExtension lines below are the matching
// answers about one of the player's own wrestlers.
inline constexpr std::string_view kDeclinedNews =
    "<name> has decided to decline your offer of a position in your Promotion.";
inline constexpr std::string_view kRejectedOverPayNews =
    "<name> has rejected your offer of a contract due to a disagreement over pay.";
inline constexpr std::string_view kRejectedOverUseNews =
    "<name> has rejected your offer of a contract due to a disagreement about how he would be used in your "
    "Promotion.";
inline constexpr std::string_view kRejectedNews = "<name> has rejected your offer of a contract.";
inline constexpr std::string_view kExtensionRejectedNews = "<name> has rejected your contract offer.";
inline constexpr std::string_view kExtensionRejectedOverRoleNews =
    "<name> has rejected your contract offer due to a disagreement over his role.";
inline constexpr std::string_view kExtensionRejectedOverPayNews =
    "<name> has rejected your contract offer due to a disagreement over pay.";
// <month> <year> is the new expiry.
inline constexpr std::string_view kExtensionSignedNews =
    "<name> has signed a contract extension. He is now under contract until <month> <year>.";
// giverelease queues this when the released wrestler joins another promotion, which <promotion>
// names.
inline constexpr std::string_view kReleasedSignsNews = "<name> has signed a deal to work for <promotion>.";

}  // namespace contracts

/*
 * News line templates for transfers, contract expiries, refusals and retirements. The markers
 * <name>, <promotion> and <former promotion> show where the names go. Raids pass the
 * left-and-signed and signed lines with a context whose promotion and formerPromotion fields carry
 * those names. Retirements pass kRetiresNews with only the wrestler's context.
 */
#pragma once
// The news of wrestlers coming and going between promotions.
#include <string_view>

namespace market {

inline constexpr std::string_view kStaysNews = "<name> rejected the move and has decided to stay with your Promotion.";
inline constexpr std::string_view kAgreedDealNews = "<name> has agreed a deal with <promotion>.";
inline constexpr std::string_view kContractRunsOutNews = "<name>'s contract runs out at the end of this month.";
inline constexpr std::string_view kExpiredAndSignedNews =
    "<name>'s contract has now expired and he has signed a deal to work for <promotion>.";
inline constexpr std::string_view kExpiredAndSignedElsewhereNews =
    "<name>'s contract has now expired and he has signed a deal to work for another wrestling Promotion.";
// These two lines are the only ones with a place for the former promotion.
inline constexpr std::string_view kLeftAndSignedNews =
    "<name> has left <former promotion> and signed a deal with <promotion>.";
inline constexpr std::string_view kSignedWithNews = "<name> has signed a deal with <promotion>.";
inline constexpr std::string_view kLeftAndSignedElsewhereNews =
    "<name> has left <former promotion> and signed a deal with another Promotion.";
inline constexpr std::string_view kSignedElsewhereNews = "<name> has signed a deal with another Promotion.";
inline constexpr std::string_view kRetiresNews = "<name> has announced his retirement as an active wrestler.";

}  // namespace market

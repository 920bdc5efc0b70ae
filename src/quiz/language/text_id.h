/*
 * Lists the keys by which code and labels name a translatable text; Translated turns a member into
 * its name and looks up the row with that id.
 */
#pragma once

namespace Rungs {

/// The translatable texts. A member's name is the id of its row in the translation table.
enum class TextIdEnum {
    // The default of a LanguageUpdateText; it is looked up like the others and needs a row of its
    // own to be shown.
    none,
    main_play,
    main_statistic,
    main_leaderboards,
    main_daily,
    play_call_friend,
    play_tap,
    win_youwin,
    win_mainmenu,
    win_share,
    win_newgame,
    confirm_title,
    confirm_answer,
    confirm_takemoney,
    confirm_continue,
    statistics_totalans,
    statistics_correctans,
    statistics_wrongans,
    statistics_percentage,
    statistics_game_won,
    statistics_earned,
    statistics_close,
    setting_sound,
    setting_language,
    setting_vibration,
    setting_time_mode,
    setting_screen_sleep,
    setting_theme,
    setting_on,
    setting_off,
    setting_never,
    setting_device,
    language_english,
    language_save,
    history_correct,
    history_wrong,
    leaderboards_week,
    leaderboards_month,
    leaderboards_year,
    daily_challenge,
    daily_day,
    daily_claim,
    setting_settings,
    // Spelling and case are part of the row id, so renaming a member means renaming its row too.
    Wrong_Answer,
    Do_you_want_to_continue,
    Continue,
    Give_up,
    Time_Up,
};

// Derived from the last member: Time_Up is 47, so the count is 48. A member added after it must
// take its place here.
inline constexpr int kTextIdCount = static_cast<int>(TextIdEnum::Time_Up) + 1;

}  // namespace Rungs

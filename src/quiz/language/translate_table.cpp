/*
 * Turns a text id into a string in the current language: Translated finds the row by the member's
 * name, and the row picks the column by the enum's value.
 */
#include "quiz/language/translate_table.h"

#include "data/prefs/pref_saver.h"

namespace Rungs {

const std::string& LanguageTranslateRow::Language() const {
    return In(PrefSaver::instance.CurrentLanguage());
}

const std::string& LanguageTranslateRow::In(LanguageEnum language) const {
    // Static, so the reference returned for an unknown language stays valid after the call.
    static const std::string kNothing;
    // A negative value becomes a huge unsigned one, so the single comparison below covers both
    // ends.
    const auto column = static_cast<std::size_t>(language);
    return column < columns.size() ? columns[column] : kNothing;
}

void LanguageTranslateRow::Fields(FieldList& fields) {
    // The position of a name is its column index, so this order must match the values of
    // LanguageEnum.
    constexpr std::string_view kColumnNames[kLanguageCount] = {"bR", "cO", "cZ", "dE", "eN", "eS", "fR", "gB",
                                                               "gR", "hU", "iT", "nL", "pL", "pR", "rO", "rU",
                                                               "tR", "vN", "kR", "iN", "nO", "dK"};
    fields("id", id);
    for (int column = 0; column < kLanguageCount; ++column) fields(kColumnNames[column], columns[column]);
}

std::string Translated(TextIdEnum id) {
    const auto row = LanguageTranslateTable::GetRowById(EnumName(id));
    if (!row) throw KeyNotFoundError("The translation table has no row " + EnumName(id));
    return row->Language();
}

}  // namespace Rungs

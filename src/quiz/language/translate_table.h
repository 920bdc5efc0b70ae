/*
 * Defines the translation table and its rows. The table is keyed by each row's id, which matches
 * the name of a TextIdEnum member, and a row holds one string per language. Reads of a language go
 * through In, which maps the enum value to a column, so the named accessors and Language share its
 * range check. Translated joins the two for callers that just want the current text.
 */
#pragma once

#include <array>

#include "data/prefs/language_enum.h"
#include "data/table/so_table_one_id.h"
#include "quiz/language/text_id.h"

namespace Rungs {

/// One text in every language, stored as its "id" and the columns "bR" to "dK".
class LanguageTranslateRow {
public:
    // The lookup key of the row; GetRowId hands it to the table.
    const std::string& Id() const { return id; }
    /// The column of the current language.
    const std::string& Language() const;
    /// Empty for a value that is no language.
    const std::string& In(LanguageEnum language) const;

    // Each of these accessors reads one fixed column, whatever the current language is, and
    // returns a reference into the row, valid as long as the row is.
    const std::string& BR() const { return In(LanguageEnum::BR); }
    const std::string& CO() const { return In(LanguageEnum::CO); }
    const std::string& CZ() const { return In(LanguageEnum::CZ); }
    const std::string& DE() const { return In(LanguageEnum::DE); }
    const std::string& EN() const { return In(LanguageEnum::EN); }
    const std::string& ES() const { return In(LanguageEnum::ES); }
    const std::string& FR() const { return In(LanguageEnum::FR); }
    const std::string& GB() const { return In(LanguageEnum::GB); }
    const std::string& GR() const { return In(LanguageEnum::GR); }
    const std::string& HU() const { return In(LanguageEnum::HU); }
    const std::string& IT() const { return In(LanguageEnum::IT); }
    const std::string& NL() const { return In(LanguageEnum::NL); }
    const std::string& PL() const { return In(LanguageEnum::PL); }
    const std::string& PR() const { return In(LanguageEnum::PR); }
    const std::string& RO() const { return In(LanguageEnum::RO); }
    const std::string& RU() const { return In(LanguageEnum::RU); }
    const std::string& TR() const { return In(LanguageEnum::TR); }
    const std::string& VN() const { return In(LanguageEnum::VN); }
    const std::string& KR() const { return In(LanguageEnum::KR); }
    // Differs from In only in case: this one takes no argument and reads a fixed column.
    const std::string& IN() const { return In(LanguageEnum::IN); }
    const std::string& NO() const { return In(LanguageEnum::NO); }
    const std::string& DK() const { return In(LanguageEnum::DK); }

    void Fields(FieldList& fields);

private:
    std::string id;
    // Indexed by the value of LanguageEnum; Fields ties each index to its stored name, so a new
    // language needs a matching entry in both.
    std::array<std::string, kLanguageCount> columns;
};

class LanguageTranslateTable final
    : public Brask::DataTableSystem::SoTableSystem::SoTableOneId<LanguageTranslateTable, LanguageTranslateRow,
                                                                 std::string> {
public:
    std::string MainPath() const override { return "LanguageTranslate"; }
    std::string GetRowId(const LanguageTranslateRow& row) const override { return row.Id(); }
};

/// The text in the current language. Throws `KeyNotFoundError` when the table has no row for it.
std::string Translated(TextIdEnum id);

}  // namespace Rungs

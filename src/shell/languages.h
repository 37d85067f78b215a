// The languages, in the order of the language box.
#pragma once

#include <array>
#include <string_view>

namespace harlowmere {

// The codes of an entry are independent of each other and none can be worked out from another:
// Japanese has JP in its table's name, "jb" for its flag and "ja" for its tag.
struct Language {
    std::string_view table;  ///< The asset. Its name is no standard code: RM is German and KH Kurdish.
    std::string_view flag;   ///< A frame label of the flag clip.
    std::string_view tag;    ///< BCP 47, for the language's own letter forms.
    // Shown as it stands in both the box and the list. Most are in the language itself, but a few,
    // such as "Malay", are in English.
    std::string_view name;
};

// A row's place is the language's number. `startfunloc` gives entry N of the list the Nth row, and
// a press hands that same N to `choose`, so moving a row changes which language a number means. A
// new row also calls for one more `lb` entry in the art.
inline constexpr auto languages = std::to_array<Language>({
    {.table = "lang/EN.txt", .flag = "en", .tag = "en", .name = "english"},
    {.table = "lang/PT.txt", .flag = "pt", .tag = "pt", .name = "português"},
    {.table = "lang/RU.txt", .flag = "ru", .tag = "ru", .name = "русский"},
    {.table = "lang/RO.txt", .flag = "ro", .tag = "ro", .name = "Română"},
    {.table = "lang/RM.txt", .flag = "rm", .tag = "de", .name = "Deutsche"},
    {.table = "lang/IT.txt", .flag = "it", .tag = "it", .name = "italiano"},
    {.table = "lang/JP.txt", .flag = "jb", .tag = "ja", .name = "日本語"},
    {.table = "lang/FR.txt", .flag = "fr", .tag = "fr", .name = "français"},
    {.table = "lang/CH.txt", .flag = "ch", .tag = "zh-CN", .name = "中文"},
    {.table = "lang/AR.txt", .flag = "ar", .tag = "ar", .name = "العربية"},
    {.table = "lang/IN.txt", .flag = "in", .tag = "id", .name = "Indonesian"},
    {.table = "lang/SP.txt", .flag = "sp", .tag = "es", .name = "Español"},
    {.table = "lang/HI.txt", .flag = "hi", .tag = "hi", .name = "हिंदी"},
    {.table = "lang/NE.txt", .flag = "ne", .tag = "nl", .name = "Nederlands"},
    {.table = "lang/KO.txt", .flag = "ko", .tag = "ko", .name = "한국어"},
    {.table = "lang/CZ.txt", .flag = "cz", .tag = "cs", .name = "čeština"},
    {.table = "lang/PO.txt", .flag = "po", .tag = "pl", .name = "Polskie"},
    {.table = "lang/SV.txt", .flag = "sv", .tag = "sv", .name = "svenska"},
    {.table = "lang/DA.txt", .flag = "da", .tag = "da", .name = "dansk"},
    {.table = "lang/HE.txt", .flag = "he", .tag = "he", .name = "עִברִית"},
    {.table = "lang/TR.txt", .flag = "tr", .tag = "tr", .name = "Türk"},
    {.table = "lang/VI.txt", .flag = "vi", .tag = "vi", .name = "Tiếng Việt"},
    {.table = "lang/EA.txt", .flag = "ea", .tag = "et", .name = "eesti"},
    {.table = "lang/FP.txt", .flag = "fp", .tag = "fil", .name = "Pilipino"},
    {.table = "lang/GK.txt", .flag = "gk", .tag = "el", .name = "Ελληνικά"},
    {.table = "lang/KH.txt", .flag = "kh", .tag = "ku", .name = "Kurdî"},
    {.table = "lang/LA.txt", .flag = "la", .tag = "lv", .name = "Latvijas"},
    {.table = "lang/MY.txt", .flag = "my", .tag = "ms", .name = "Malay"},
    {.table = "lang/PN.txt", .flag = "pn", .tag = "fa", .name = "فارسی"},
    {.table = "lang/SA.txt", .flag = "sa", .tag = "sr", .name = "Српски"},
    {.table = "lang/SK.txt", .flag = "sk", .tag = "sk", .name = "slovenský"},
    {.table = "lang/TI.txt", .flag = "ti", .tag = "th", .name = "ไทย"},
    {.table = "lang/UN.txt", .flag = "un", .tag = "uk", .name = "український"},
});

// Follows the array, so the loop that fills the list keeps in step when a row is added or removed.
constexpr int languageCount = static_cast<int>(languages.size());

/// By its index, from 1.
constexpr const Language& language(int index) {
    // Index 1 gives element 0, English, and 33 gives the last, Ukrainian. An index of 0 turns into
    // a huge unsigned number, so `at` throws `std::out_of_range` for it just as it does for 34.
    return languages.at(static_cast<std::size_t>(index - 1));
}

}  // namespace harlowmere

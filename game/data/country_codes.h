/*
 * Keeps a fixed, read-only list of flag codes as views of string literals, so using it allocates
 * nothing.
 */
#pragma once
// The country flags a player can choose, in the order the flag list shows them (the two-letter
// country codes, with the former "an" kept for players who chose it).

#include <array>
#include <string_view>

namespace game {

// The order roughly follows the English country names, not the codes: "dz" comes after "al" and
// "ch" after "se", so a binary search by code would miss entries. The size is written by hand and
// has to change with the list: one code more than 246 does not compile, while one fewer compiles
// and leaves an empty view at the end. As an inline variable it is one object for all sources that
// include it.
inline constexpr std::array<std::string_view, 246> kCountryCodes = {
    "af", "ax", "al", "dz", "as", "ad", "ao", "ai", "aq", "ag", "ar", "am", "aw", "au", "at", "az", "bs", "bh", "bd", "bb",
    "by", "be", "bz", "bj", "bm", "bt", "bo", "ba", "bw", "bv", "br", "vg", "io", "bn", "bg", "bf", "bi", "kh", "cm", "ca",
    "cv", "ky", "cf", "td", "cl", "cn", "hk", "mo", "cx", "cc", "co", "km", "cg", "cd", "ck", "cr", "ci", "hr", "cu", "cy",
    "cz", "dk", "dj", "dm", "do", "ec", "eg", "sv", "gq", "er", "ee", "et", "fo", "fj", "fi", "fr", "gf", "pf", "tf", "ga",
    "gm", "ge", "de", "gh", "gi", "gr", "gl", "gd", "gp", "gu", "gt", "gg", "gn", "gw", "gy", "ht", "hm", "va", "hn", "hu",
    "is", "in", "id", "ir", "iq", "ie", "im", "il", "it", "jm", "jp", "je", "jo", "kz", "ke", "ki", "kp", "kr", "kw", "kg",
    "la", "lv", "lb", "ls", "lr", "ly", "li", "lt", "lu", "mk", "mg", "mw", "my", "mv", "ml", "mt", "mh", "mq", "mr", "mu",
    "yt", "mx", "fm", "md", "mc", "mn", "me", "ms", "ma", "mz", "mm", "na", "nr", "np", "nl", "an", "nc", "nz", "ni", "ne",
    "ng", "nu", "nf", "mp", "no", "om", "pk", "pw", "ps", "pa", "pg", "py", "pe", "ph", "pn", "pl", "pt", "pr", "qa", "re",
    "ro", "ru", "rw", "bl", "sh", "kn", "lc", "mf", "pm", "vc", "ws", "sm", "st", "sa", "sn", "rs", "sc", "sl", "sg", "sk",
    "si", "sb", "so", "za", "gs", "ss", "es", "lk", "sd", "sr", "sj", "sz", "se", "ch", "sy", "tw", "tj", "tz", "th", "tl",
    "tg", "tk", "to", "tt", "tn", "tr", "tm", "tc", "tv", "ug", "ua", "ae", "gb", "us", "um", "uy", "uz", "vu", "ve", "vn",
    "vi", "wf", "eh", "ye", "zm", "zw"};

}  // namespace game

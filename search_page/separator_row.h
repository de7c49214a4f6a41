#pragma once
// The thin blue line between two rows of the category or product listing: a
// row of its own, between two comment markers.
#include <string_view>

inline constexpr std::string_view kSeparatorRow =
    "        <!--------LINIA-------------> \n"
    "        <tr height=\"1\"> \n"
    "          <td><img src=\"../images_frames/nil.gif\" width=\"1\" height=\"1\"></td>\n"
    "          <td bgcolor=\"#0080AD\" colspan=\"5\"> <img src=\"../images_frames/nil.gif\" width=\"1\" "
    "height=\"1\"></td>\n"
    "        </tr>\n"
    "        <!--------LINIA-------------> \n";

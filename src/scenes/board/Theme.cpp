/*
 * Turns a set's type and a tower's side into picture names and tints; the type picks the folder,
 * and the side picks the tower pictures and most colours.
 */
#include "scenes/board/Theme.h"

namespace scenes {

using engine::Color;

std::string Theme::picture(std::string_view name) const {
  return std::string(isNight() ? "world/castle/" : "world/classic/").append(name);
}

// For the home side of a Castle set, "roof" becomes "world/castle/tower/home-roof".
std::string Theme::towerPicture(std::string_view part) const {
  return picture(side_ == Side::Home ? "tower/home-" : "tower/rival-").append(part);
}

Color Theme::flag() const { return Color::hex(side_ == Side::Home ? 0x3fa2ff : 0xff5560); }

Color Theme::wall() const {
  if (isNight()) return Color::hex(side_ == Side::Home ? 0xc9d6f2 : 0xa498b8);
  return Color::hex(side_ == Side::Home ? 0xf4f0ff : 0xf7c380);
}

// At night the roof takes the wall's colour, not the flag's.
Color Theme::roof() const { return isNight() ? wall() : flag(); }

Color Theme::rock() const { return Color::hex(isNight() ? 0x9a86c4 : 0xe0b48c); }

}  // namespace scenes

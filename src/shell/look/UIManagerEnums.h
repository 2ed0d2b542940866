/*
 * Names the button tones, chests and panel backgrounds that UIManager's lookups accept.
 */
#pragma once

namespace corvana {

enum class UIManagerButton { ButtonGreen, ButtonBlue, ButtonRed, ButtonOrange, ButtonGray };
enum class UIManagerChest { Wooden, Stone, Iron, Gold, Diamond };
enum class UIManagerBackground { Blue, Orange, Green, Red, Gray };

} // namespace corvana

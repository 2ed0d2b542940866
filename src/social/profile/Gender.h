#pragma once

namespace corvana {

enum class Gender { Male, Female };

} // namespace corvana

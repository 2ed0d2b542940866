#pragma once

namespace corvana {

/// Chooses how the window is drawn.
class Graphics {
public:
    /// Takes the software renderer when there is no GPU, since emulated OpenGL costs thirty times the CPU.
    /// QT_QUICK_BACKEND and QSG_RHI_BACKEND overrule it. Call it before the first window is made.
    static void ChooseRenderer();
};

} // namespace corvana

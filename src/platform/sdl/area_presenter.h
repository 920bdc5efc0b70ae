#pragma once

#include <memory>

#include "platform/pixels.h"

struct SDL_Renderer;

namespace Rungs {

/// Shows a part of a window's back buffer on the screen, without a swap, where the window is drawn by a
/// software renderer under X11: a swap there copies every pixel, which costs as much as drawing them. Main
/// thread only, with the renderer's context current.
///
/// It keeps track of what the back buffer holds. The buffer takes a new size only at a swap, and a swap
/// leaves it undefined, so a part can be shown only at the size of the last swap, and only once a whole frame
/// has been drawn into the buffer since.
class AreaPresenter {
public:
    /// Null where the window cannot show a part of a frame, or need not. The renderer must outlive it.
    static std::unique_ptr<AreaPresenter> Find(SDL_Renderer* renderer);
    ~AreaPresenter();

    /// Whether the back buffer holds the whole frame on screen, at the window's size: then a frame may be
    /// drawn over a part of it, and only that part shown.
    bool Holds(PixelSize window) const { return holding && swapped == window; }
    /// Shows `area`, from the top left of the window, while the buffer `Holds` the frame. False if it does
    /// not, or if the server refused, as it can while a resize is on its way; then the caller swaps.
    bool ShowPart(PixelRect area, PixelSize window);
    /// Shows a whole frame that has just been drawn into the buffer, if that can be done without a swap; from
    /// then on the buffer holds it. False if the window has taken another size since the last swap, or the
    /// server refused; then the caller swaps.
    bool ShowWhole(PixelSize window);
    /// The caller has swapped, at the window's size.
    void Swapped(PixelSize window);
    /// What the buffer holds is no longer known, as after the graphics device lost it.
    void Forget() { holding = false; }

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    using ErrorHandler = int (*)(void* display, void* error);
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);
    using Sync = int (*)(void* display, int discard);

    AreaPresenter() = default;
    bool Load();
    /// False if the server refused.
    bool Show(PixelRect area, PixelSize window) const;

    static inline bool refused = false;
    void* xlib = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
    CopySubBuffer copy = nullptr;
    SetErrorHandler setErrorHandler = nullptr;
    Sync sync = nullptr;
    /// The window's size at the last swap, which is the size of the back buffer.
    PixelSize swapped;
    /// The back buffer holds the whole frame on screen, at the size `swapped`, and the window shows just
    /// that. False while what the buffer holds is unknown, as it is after a swap.
    bool holding = false;
};

}  // namespace Rungs

#pragma once

#include <functional>

#include <SDL.h>

namespace engine::sdl {

// The most corners a convex quad keeps once cut by a rectangle's four sides.
inline constexpr int kMaxClippedCorners = 8;

// Cuts the convex polygon `in` (`count` corners in order, at most 4) to the rectangle
// [0, width] × [0, height], with uvs and colours interpolated along the cuts, into `out` (room
// for kMaxClippedCorners). Returns the corners kept; fewer than 3 when nothing is left. The
// software renderer's memory and time follow a triangle's extent, so nothing larger than the
// target may reach it.
int clipToRect(const SDL_Vertex* in, int count, float width, float height, SDL_Vertex* out);

// The most corners a piece of such a cut quad keeps once cut by a cell's four sides.
inline constexpr int kMaxCellCorners = kMaxClippedCorners + 4;

// Cuts the convex polygon `in` (at most kMaxClippedCorners corners in order) along the lines
// x = k·cell and y = k·cell, calling `piece(corners, count)` for each part of three corners or
// more. Neighbouring parts share their corners bit for bit, so no seam opens between them.
void splitIntoCells(const SDL_Vertex* in, int count, float cell,
                    const std::function<void(const SDL_Vertex*, int)>& piece);

} // namespace engine::sdl

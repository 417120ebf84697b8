#pragma once

#include <cstddef>

namespace engine::pool {

// Components are allocated from size-class slabs so that those made one after another lie side
// by side in memory: the frame walks them in that order. Main thread only. Sanitizer builds
// use the ordinary heap so that the sanitizers see every block.
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;

} // namespace engine::pool

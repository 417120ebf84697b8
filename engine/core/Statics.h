#pragma once

#include <functional>
#include <string>

// Class-wide game state that outlives scenes is plain static data. Each owner registers how to
// put it back to its start values; the app start and every test call resetAll().
namespace engine::statics {

void onReset(std::string owner, std::function<void()> reset);
void resetAll();

} // namespace engine::statics

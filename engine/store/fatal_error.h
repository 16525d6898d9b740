#pragma once

namespace engine {

// Ends the program at once with exit status 1 and no message, for the one
// condition the engine cannot report as a result code: the pattern store
// cannot grow (a chunk cannot be allocated, or a list would outgrow its
// 32-bit index). Streams are flushed on the way out, so data already written
// to files stays written.
[[noreturn]] void fatalOutOfMemory();

}  // namespace engine

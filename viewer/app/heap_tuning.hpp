#pragma once

namespace zinta {

// Keeps freed memory in the process instead of handing it back to the kernel at once. Loading a world
// frees and reallocates chunk-sized buffers on every grid; returning those pages each time made the
// following allocations fault them in again, which cost more than the decoding itself.
void keep_freed_memory();

// Hands the free tops of the ended loader threads' arenas back to the kernel, before threads that live for
// the rest of the run can take those arenas over.
void give_back_loader_arenas();

// Hands the heap's free pages back to the kernel, those of the threads that have ended included. For after
// a load, never during one: the next load faults its pages in afresh, as the first load of a run does.
void give_back_freed_memory();

}  // namespace zinta

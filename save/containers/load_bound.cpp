/*
 * Builds a load_bound's budget and meter from the save's stored bytes, and lets a reader lower the
 * bound of the load running on its thread.
 */
#include "save/containers/load_bound.hpp"

#include "save/containers/load_limits.hpp"

namespace kovel {

load_bound::load_bound(std::uint64_t stored)
    : load_bound(stored, load_allowance(stored), work_allowance(stored)) {}

load_bound::load_bound(std::uint64_t stored, std::uint64_t allowance, std::uint64_t work_allowance)
    : budget_(stored, allowance), meter_(stored, work_allowance) {}

// Either may be absent: on a thread outside any load, nothing is narrowed.
void narrow_current_load(std::uint64_t held) {
  if (memory_account* account = current_memory_account()) account->narrow(held, load_allowance(held));
  if (work_meter* meter = work_meter::current()) meter->narrow(held, work_allowance(held));
}

}  // namespace kovel

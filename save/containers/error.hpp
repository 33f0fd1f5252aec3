#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>

namespace kovel {

// Every failure of the save library, grouped by hundreds per area. Values never change: they are the
// library's vocabulary for callers and tests.
enum class error_code : std::uint16_t {
  ok = 0,

  unexpected_end_of_input = 100,
  invalid_utf8 = 101,
  io_failure = 102,
  out_of_range = 103,
  not_implemented = 104,
  // A save that is sound but would build more than a load may (load_limits.hpp): a limit, not damage, so it
  // has a code of its own among the general ones rather than one of a format's.
  too_large_to_load = 105,
  // The machine itself ran short of memory (an allocation failed outside any bound of a load): no fault of
  // the save, and no limit of its load.
  out_of_memory = 106,

  zstd_decompression_failed = 200,
  zstd_compression_failed = 201,
  size_mismatch = 202,
  hash_mismatch = 203,
  unknown_compression_method = 204,

  unexpected_msgpack_marker = 300,
  invalid_msgpack_length = 301,
  msgpack_integer_overflow = 302,

  unknown_schema_type = 400,
  unknown_wire_variant_tag = 401,
  unknown_asset_reference = 402,
  invalid_flat_array_type = 403,
  invalid_flat_array_data_size = 404,
  enum_index_out_of_bounds = 405,
  missing_struct_field = 406,
  unexpected_type = 407,
  schema_parse_error = 408,
  unknown_struct = 409,

  path_not_found = 500,
  not_a_folder = 501,
  not_a_file = 502,
  already_exists = 503,
  invalid_path = 504,

  invalid_brz_magic = 600,
  invalid_brz_version = 601,
  invalid_brz_index_length = 602,
  brz_index_hash_mismatch = 603,
  invalid_brz_entry_count = 604,
  invalid_brz_blob_length = 605,

  sqlite_error = 700,
  missing_brdb_table = 701,
  no_revision = 702,

  unknown_world_asset = 800,
  unknown_component = 801,
  invalid_chunk = 802,
  invalid_brick = 803,
};

// The save library's only error value: what went wrong and the offending item.
struct save_error {
  error_code code = error_code::ok;
  std::string detail;

  friend bool operator==(const save_error&, const save_error&) = default;
};

// Every fallible operation of the library gives its value or a save_error.
template <typename T>
using save_result = std::expected<T, save_error>;

save_error make_error(error_code code, std::string detail = {});

// The fixed lower-case text of a code; "unrecognized error" for a value outside the table.
std::string_view error_text(error_code code);

// Wraps an error in a context: the context, then " (" + old detail + ")" when there was a detail.
save_error error_with_context(const save_error& error, std::string_view context);

// The text shown to a person: the code's text, then ": " and the detail when there is one. The detail
// quotes names from the save, so its control characters are escaped: the message is always one line.
std::string error_message(const save_error& error);

// The system's text for an error number (errno), as the library's messages quote it: "Permission denied".
std::string system_reason(int error_number);

// Shorthand for returning a failure from a function whose result is a save_result.
inline std::unexpected<save_error> fail(error_code code, std::string detail = {}) {
  return std::unexpected(make_error(code, std::move(detail)));
}

// Hands the error of a failed result on to the caller: `if (!part) return pass(part);`.
template <typename T>
std::unexpected<save_error> pass(T& failed) {
  return std::unexpected(std::move(failed.error()));
}

}  // namespace kovel

// Early returns for save_result chains: KOVEL_TRY(var, expr) declares `var` as the result of expr and
// returns its error from the enclosing function on failure; KOVEL_CHECK(expr) does the same for a result
// whose value is not needed.
#define KOVEL_TRY(var, expr) \
  auto var = (expr);         \
  if (!var) return std::unexpected(std::move(var.error()))

#define KOVEL_CHECK(expr) KOVEL_CHECK_AS(KOVEL_JOIN(kovel_checked_, __COUNTER__), expr)
// A name of its own per use, so checks nest (a check inside a lambda inside a check) without shadowing.
#define KOVEL_CHECK_AS(name, expr)                                                  \
  do {                                                                              \
    if (auto name = (expr); !name) return std::unexpected(std::move(name.error())); \
  } while (false)
#define KOVEL_JOIN(a, b) KOVEL_JOIN_EXPANDED(a, b)
#define KOVEL_JOIN_EXPANDED(a, b) a##b

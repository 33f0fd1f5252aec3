/*
 * Turns save_error values into text. error_text maps each code to a fixed phrase, and
 * error_with_context replaces an error's detail with a new context while keeping its code.
 * error_message joins the phrase and the detail for display. system_reason gives the standard
 * library's message for a system error number.
 */
#include "save/containers/error.hpp"

#include <system_error>

#include "save/containers/printable_text.hpp"

namespace kovel {

save_error make_error(error_code code, std::string detail) { return save_error{code, std::move(detail)}; }

std::string_view error_text(error_code code) {
  using enum error_code;
  // A value that matches none of the cases falls through to "unrecognized error" below.
  switch (code) {
    case ok: return "ok";
    case unexpected_end_of_input: return "unexpected end of input";
    case invalid_utf8: return "invalid utf-8";
    case io_failure: return "io failure";
    case out_of_range: return "out of range";
    case not_implemented: return "not implemented";
    case too_large_to_load: return "too large to load";
    case out_of_memory: return "out of memory";
    case zstd_decompression_failed: return "zstd decompression failed";
    case zstd_compression_failed: return "zstd compression failed";
    case size_mismatch: return "size mismatch";
    case hash_mismatch: return "hash mismatch";
    case unknown_compression_method: return "unknown compression method";
    case unexpected_msgpack_marker: return "unexpected msgpack marker";
    case invalid_msgpack_length: return "invalid msgpack length";
    case msgpack_integer_overflow: return "msgpack integer overflow";
    case unknown_schema_type: return "unknown schema type";
    case unknown_wire_variant_tag: return "unknown wire variant tag";
    case unknown_asset_reference: return "unknown asset reference";
    case invalid_flat_array_type: return "invalid flat array type";
    case invalid_flat_array_data_size: return "invalid flat array data size";
    case enum_index_out_of_bounds: return "enum index out of bounds";
    case missing_struct_field: return "missing struct field";
    case unexpected_type: return "unexpected type";
    case schema_parse_error: return "schema parse error";
    case unknown_struct: return "unknown struct";
    case path_not_found: return "path not found";
    case not_a_folder: return "not a folder";
    case not_a_file: return "not a file";
    case already_exists: return "already exists";
    case invalid_path: return "invalid path";
    case invalid_brz_magic: return "invalid brz magic";
    case invalid_brz_version: return "invalid brz version";
    case invalid_brz_index_length: return "invalid brz index length";
    case brz_index_hash_mismatch: return "brz index hash mismatch";
    case invalid_brz_entry_count: return "invalid brz entry count";
    case invalid_brz_blob_length: return "invalid brz blob length";
    case sqlite_error: return "sqlite error";
    case missing_brdb_table: return "missing brdb table";
    case no_revision: return "no revision";
    case unknown_world_asset: return "unknown world asset";
    case unknown_component: return "unknown component";
    case invalid_chunk: return "invalid chunk";
    case invalid_brick: return "invalid brick";
  }
  return "unrecognized error";
}

save_error error_with_context(const save_error& error, std::string_view context) {
  // Context "reading index" on detail "wanted 4 bytes, 1 remain" gives "reading index (wanted 4
  // bytes, 1 remain)"; an empty detail gives the context alone, without empty parentheses.
  std::string detail(context);
  if (!error.detail.empty()) {
    // The extra 3 bytes make room for " (" and ")".
    detail.reserve(detail.size() + error.detail.size() + 3);
    detail += " (";
    detail += error.detail;
    detail += ')';
  }
  // The code is kept unchanged, so callers can still branch on the original cause after context is
  // added.
  return save_error{error.code, std::move(detail)};
}

std::string system_reason(int error_number) { return std::generic_category().message(error_number); }

std::string error_message(const save_error& error) {
  std::string text(error_text(error.code));
  // With an empty detail the message is just the phrase, such as "hash mismatch"; otherwise it is
  // "hash mismatch: " followed by the detail.
  if (!error.detail.empty()) {
    text += ": ";
    // Only the detail passes through printable_text; the phrases are error_text's fixed strings.
    text += printable_text(error.detail);
  }
  return text;
}

}  // namespace kovel

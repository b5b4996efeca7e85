/*
 * Hashes drawing names, cutting a trailing `#0` first: `fridge#0` hashes as `fridge`, `fridge#10`
 * whole.
 */
#include "svgruntime/Drawing.h"

#include "svgruntime/Bytes.h"

namespace svg {

uint32_t NameHash(std::string_view name) {
  if (name.ends_with("#0")) name.remove_suffix(2);
  return Checksum({reinterpret_cast<const uint8_t*>(name.data()), name.size()});
}

}  // namespace svg

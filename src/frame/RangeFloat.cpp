/*
 * Converts a range to and from content, keeping the order of its bounds: {3, 1} is written as [3,
 * 1].
 */
#include "frame/RangeFloat.h"

RangeFloat engine::Codec<RangeFloat>::Read(const Data& data) {
  Vec2 bounds = Codec<Vec2>::Read(data);
  return {bounds.x, bounds.y};
}

Data engine::Codec<RangeFloat>::Write(const RangeFloat& value) { return Data::Array{value.value1, value.value2}; }

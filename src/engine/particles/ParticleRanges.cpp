/*
 * Turns ranges and bursts into content data and back. Reading accepts the short forms, while
 * writing gives the full one, so `2` is written as `[2, 2]` and reads back as the same range.
 */
#include "engine/particles/ParticleRanges.h"

namespace engine {
namespace {

const Data::Array& BothEnds(const Data& range) {
  if (range.AsArray().size() != 2) range.Fail("a range has two ends");
  return range.AsArray();
}

}  // namespace

FloatRange Codec<FloatRange>::Read(const Data& data) {
  if (!data.IsArray()) return data.AsFloat();
  return {BothEnds(data)[0].AsFloat(), BothEnds(data)[1].AsFloat()};
}

Data Codec<FloatRange>::Write(const FloatRange& range) { return Data::Array{range.Min, range.Max}; }

// Only a list of exactly two is taken as two colours; anything else goes whole to the colour's own
// codec and fills both ends.
ColorRange Codec<ColorRange>::Read(const Data& data) {
  if (!data.IsArray() || data.AsArray().size() != 2) return FromData<Color>(data);
  return {FromData<Color>(data.AsArray()[0]), FromData<Color>(data.AsArray()[1])};
}

Data Codec<ColorRange>::Write(const ColorRange& range) { return Data::Array{ToData(range.Min), ToData(range.Max)}; }

ParticleBurst Codec<ParticleBurst>::Read(const Data& data) {
  // Anything but a map is the count alone, at time 0: both `12` and `[8, 12]` work.
  if (!data.IsMap()) return {0, FromData<FloatRange>(data)};
  return {data["Time"].AsFloat(), FromData<FloatRange>(data["Count"])};
}

Data Codec<ParticleBurst>::Write(const ParticleBurst& burst) {
  return Data::Map{{"Time", burst.Time}, {"Count", ToData(burst.Count)}};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

// The weight of a stored pattern of b ones lying inside a candidate of a ones,
// in a network of N neurons. It depends only on the distance a - b and on the
// band that N falls into; 0 when a < b, when b < 0 and when N is above 251,000.
int kv_Weight(int a, int b, int N);

namespace engine {

// kv_Weight for one N as a table over the distance, so that the scorers look a
// weight up instead of finding the band again for every stored pattern.
class WeightRow {
 public:
  explicit WeightRow(std::int64_t neuronCount);

  // The weight at distance d; 0 for a negative distance and beyond the band.
  std::uint32_t at(std::int64_t distance) const {
    if (distance < 0 || distance >= static_cast<std::int64_t>(weights_.size())) return 0;
    return weights_[static_cast<std::size_t>(distance)];
  }

 private:
  std::vector<std::uint32_t> weights_;  // up to the band's last weighted distance
};

}  // namespace engine

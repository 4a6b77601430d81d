#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bot/random_source.h"

namespace tomewright::bot::testing {

// Hands out the die faces a test wrote down, in order: a face f of an
// n-sided draw is f - 1 from below(n). Fate dice draw below(3), so 1, 2, 3
// script -1, 0, +1.
class ScriptedSource final : public RandomSource {
public:
  explicit ScriptedSource(std::vector<std::uint32_t> faces) : m_faces(std::move(faces)) {}
  ~ScriptedSource() override { EXPECT_EQ(m_next, m_faces.size()) << "not every scripted face was rolled"; }

  std::uint32_t below(std::uint32_t upper) override {
    if (m_next >= m_faces.size()) {
      ADD_FAILURE() << "more dice rolled than scripted";
      return 0;
    }
    std::uint32_t face = m_faces[m_next++];
    EXPECT_TRUE(face >= 1 && face <= upper) << "face " << face << " scripted for a draw below " << upper;
    return face - 1;
  }

  std::size_t rolled() const { return m_next; }

private:
  std::vector<std::uint32_t> m_faces;
  std::size_t m_next = 0;
};

}  // namespace tomewright::bot::testing

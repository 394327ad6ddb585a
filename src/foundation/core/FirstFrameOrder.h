#pragma once

/// Answers for Component::FirstFrameOrder. Each group needs the ones before it: out of this order, a
/// restored stage loses its camera tour and its first guide line. Inside a component, write `::FirstFrameOrder`.
namespace FirstFrameOrder {

inline constexpr int kDefault = 0;  ///< the other managers, the camera and the keeper
inline constexpr int kGameManager = 100;
inline constexpr int kIngameDisplay = 200;  ///< and its guide line
inline constexpr int kZone = 300;

}  // namespace FirstFrameOrder

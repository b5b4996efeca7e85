#pragma once

/// The variant of the game that a tester has chosen.
namespace ABTesting {

enum class Version { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

/// A when the stored number is no version.
Version ActiveVersion();
void SetActiveVersion(Version version);

}  // namespace ABTesting

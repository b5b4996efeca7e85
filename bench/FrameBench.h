#pragma once

/// Given this option and a number of things, the benchmark program plays the frames that Frame300 and Frame3000
/// measure, in a process of its own, and prints a line for each.
inline constexpr const char* kPlayFramesOption = "--play-frames";

/// Given this option, it plays the frames of the start screen's street parade that FrameParade measures.
inline constexpr const char* kPlayParadeOption = "--play-parade";

/// Given this option, it plays the frames of the fairground with every ride running that FrameFair measures.
inline constexpr const char* kPlayFairOption = "--play-fair";

/// What the program returns.
int PlayFramesInThisProcess(int items);
int PlayParadeFramesInThisProcess();
int PlayFairFramesInThisProcess();

/// Given this option and a number of things, the benchmark program leaves a location holding them and enters it
/// again, as Enter3000 measures, in a process of its own, and prints what it took.
inline constexpr const char* kEnterRoomOption = "--enter-room";

int EnterRoomInThisProcess(int items);

/// Given this option and a number of things, it plays a location holding them through two saves made while it is
/// played, as SaveInPlay3000 measures, in a process of its own, and prints what the frames took.
inline constexpr const char* kSaveInPlayOption = "--save-in-play";

int SaveInPlayInThisProcess(int items);

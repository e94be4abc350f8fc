// The arguments that make a run of the program repeatable: the built-in game
// server's clock starts at a fixed moment (without them it starts at the local
// date and time) and the server's seed is fixed. Every test that compares what
// the program writes passes them first; the run's own arguments follow and
// may still override the seed.
#pragma once

inline constexpr const char kPinnedRunArguments[] = "--start-time '2015-01-05 10:00:00' --seed 1";

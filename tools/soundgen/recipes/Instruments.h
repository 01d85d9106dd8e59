// The music's instruments: each renders one note (its held part and its own release) as a mono
// buffer for the sequencer to place.
#pragma once

#include <vector>

#include "synth/Sequencer.h"

namespace snd::inst {

std::vector<float> pluck(const NoteArgs& n);        // bright plucked lead
std::vector<float> softPluck(const NoteArgs& n);    // rounder, quieter pluck for off-beats
std::vector<float> bouncyBass(const NoteArgs& n);   // short round bass with a little blip
std::vector<float> drivingBass(const NoteArgs& n);  // held, filtered saw bass
std::vector<float> softBass(const NoteArgs& n);     // sine bass with a soft attack
std::vector<float> marimba(const NoteArgs& n);
std::vector<float> whistle(const NoteArgs& n);
std::vector<float> pad(const NoteArgs& n);          // slow detuned saws, low-passed
std::vector<float> murkyPad(const NoteArgs& n);     // the pad further under water
std::vector<float> bell(const NoteArgs& n);
std::vector<float> celesta(const NoteArgs& n);
std::vector<float> bubble(const NoteArgs& n);       // a sine that pops up in pitch
std::vector<float> squareLead(const NoteArgs& n);

std::vector<float> kick(const NoteArgs& n);
std::vector<float> snare(const NoteArgs& n);
std::vector<float> clap(const NoteArgs& n);
std::vector<float> hat(const NoteArgs& n);
std::vector<float> shaker(const NoteArgs& n);
std::vector<float> sleighBells(const NoteArgs& n);

}  // namespace snd::inst

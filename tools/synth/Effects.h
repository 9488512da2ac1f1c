#pragma once
// The game's sound effects, each a short mono buffer at kEffectRate, finished (peak -1 dB).
#include "Dsp.h"

namespace synth {

Buffer makeSwipe();  // whoosh: a noise band sweeping up and back down
Buffer makeJump();   // springy blip: a pulse wave sliding up an octave and a half
Buffer makeHit();    // crash: a falling thud under a noise crunch
Buffer makeZomb();   // growl: a wobbling low buzz through a throat-like filter
Buffer makeCoin();   // chime: two bright notes, the second ringing out
Buffer makePower();  // power-up: a fast rising major arpeggio with echo
Buffer makeItem();   // sparkle: a shower of high bell pings
Buffer makeLife();   // jingle: a short happy fanfare ending on a chord
Buffer makePush();   // popup: a soft rounded bump
Buffer makeCop();    // siren: two tones alternating with a slide between them
Buffer makeClick();  // a button's press: a short soft tick
Buffer makeBuy();    // a purchase: three rising notes ringing out
Buffer makeRefuse(); // a refused purchase: two short low buzzes, the second lower

} // namespace synth

// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/quiz/answer_sounds.h"

namespace lexibravo {

void PlayRejectedKeySweep(platform::Console& console) {
  for (int i = 500; i >= 10; --i) console.StartTone(2 * i);
}

void PlayRightAnswerRise(platform::Console& console) {
  for (int k = 5; k <= 15; ++k) {
    console.StartTone(k * k * k / 3);
    console.DelayMs(k);
  }
}

void PlayWrongAnswerFall(platform::Console& console) {
  for (int i = 25; i >= 1; --i) {
    for (int j = 20; j >= 1; --j) {
      console.StartTone(i * j);  // 18 Hz or less keeps the last tone sounding
      console.DelayMs(j / 3);
    }
  }
}

}  // namespace lexibravo

#pragma once
// The play log's data: statistics of the run kept in memory for the developers (scores, best
// scores, earnings, flight lengths, lift-offs). A data asset with no authored content; the app
// owns one for the process and hands it to SaveToLogs. Nothing reads it back or writes it out.
#include <vector>

namespace Quillmark::Core {

class LogList {
 public:
  std::vector<float> score;      // each successful level's score
  std::vector<float> bestScore;  // the best score each time it is beaten
  std::vector<float> currency;   // dollars earned by each success
  std::vector<float> flyTime;    // each flight's length in game seconds
  std::vector<float> playTime;   // real seconds since start at the end of each flight
  int liftOff = 0;

  void ClearLogs() {
    score.clear();
    bestScore.clear();
    currency.clear();
    flyTime.clear();
    playTime.clear();
    liftOff = 0;
  }
};

}  // namespace Quillmark::Core

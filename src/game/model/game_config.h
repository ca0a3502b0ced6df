#pragma once
// Fixed tuning of the ball puzzle. One record per puzzle scene, made by the
// scene's composition root and never changed afterwards. Every duration is in
// seconds of real (unscaled) time.
namespace zorbel {

class ConfigManager;

struct GameConfig {
  int NumberOfBallsOnStage = 40;  // the board is filled up to this many balls
  float PlayingPosZ = 0.0f;       // depth of the plane new balls are placed on
  float BetweenBallCreateTime = 0.05f;
  int NumberOfLevelRange = 4;       // highest spawn level = lowest + this
  float MergeMoveTime = 0.15f;      // the merging ball's glide to the next chain ball
  float MergeMoveWaitTime = 0.05f;  // pause after each absorbed ball
  float MergeFinishTime = 0.3f;
  float ConnectableDistance = 1.0f;  // world units; chain neighbours must be strictly closer
  int FirstRaiseUpLevel = 13;
  int BetweenRaiseUpLevel = 3;
  int NumberOfRaiseLevel = 1;
  int BallLevelLimit = 49;
  float FanPowerMin = 10.0f;
  float FanPowerMax = 20.0f;
  float HammerEffectTime = 1.0f;
  float HeartEffectTime = 1.0f;
  float ChangeEffectTime = 2.5f;
  float ItemIconEffectTime = 1.0f;

  // The record with ConnectableDistance read from the settings sheet (its
  // default when the settings service is not available).
  static GameConfig FromSettings(const ConfigManager* settings);
};

}  // namespace zorbel

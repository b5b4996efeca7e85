#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"
#include "frame/Stopwatch.h"
#include "graphics/svg/SVGMeshResource.h"

namespace engine {
class Camera;
class Canvas;
class MeshRenderer;
class Renderer;
}  // namespace engine
namespace NimbEngine {
class MeshAnimator;
}  // namespace NimbEngine
class FadeQuad;
class LoadingManagerSettings;
class PlaysetScene;
class SvgMeshInterface;
struct CharacterThemeAsset;

/// Every change of scene goes through here: it blocks input, shows the loading screen, swaps the scenes by way of an
/// empty one, and raises its events in the order in which they are declared.
class LoadingManager : public Behaviour {
 public:
  /// What the target scene is told. Subclasses carry more.
  struct LoadArgs {
    virtual ~LoadArgs() = default;
    std::string SceneName;
  };
  enum class Fade { In, Out };

  static constexpr const char* RESOURCE_PATH = "Prefabs/System/LoadingManager/LoadingManager";
  static constexpr const char* EMPTY_SCENE_NAME = "Empty";
  static constexpr float FADE_DURATION = 0.8f;  ///< Seconds, for each half of a fade.

  static inline bool LockGuiInteractions = false;  ///< Interface buttons ignore taps.
  static inline bool ScreenIsFading = false;       ///< Objects ignore touches.
  static inline bool SkipOverlay = false;          ///< Transitions go without the loading screen.
  static inline bool IsLoadingScene = false;       ///< From `Load` until its target is active.
  static inline std::string IsLoadingSceneWithName;
  static inline std::string PreviousSceneName;
  static inline std::string LocationBeforeEnteringTool;

  Event<> StartingFadedIn;
  Event<> FadedIn;
  Event<Shared<LoadArgs>> BeginSceneLoad;
  Event<Shared<LoadArgs>> InitiallyLoadedScene;  ///< The new scene has had its first frames.
  Event<> FadedOut;
  Event<Shared<LoadArgs>> CompletelyLoadedScene;

  // The loading screen. Its themed style shows a picture, a face, a clock and a row of icons; the single-icon style
  // one animated icon on a tinted quad.
  Ref<MeshRenderer> QuadRenderer;  ///< The single-icon style's full-screen quad.
  Ref<Node> IconSceneObject;       ///< The single-icon style's icon.
  Ref<NimbEngine::MeshAnimator> IconAnimator;
  Ref<SvgMeshInterface> WexoQuad;  ///< The background.
  Ref<SvgMeshInterface> Face;
  Ref<SvgMeshInterface> Clock, HoursHand, MinutesHand, ClockMiddle;
  List<Ref<SvgMeshInterface>> WexoIcons;
  List<Ref<SvgMeshInterface>> WexoIconShadows;
  Ref<Node> WexoIconsRoot;
  Ref<Node> LoadingIconRoot;
  Ref<::FadeQuad> FadeQuad;  ///< The white flash.

  /// Made from its template on first use.
  static Ref<LoadingManager> Instance();

  static void TransitionToScene(Shared<PlaysetScene> scene);
  static void TransitionToSceneWithArgs(Shared<PlaysetScene> scene, Shared<LoadArgs> args);
  /// `load` runs behind the loading screen and calls `Load`. A transition that is under way is abandoned.
  static void Transition(Routine load, bool skipFadeout = false);
  static void TransitionWithArgs(Routine load, Shared<LoadArgs> args, bool skipFadeout = false);
  static void LoadSceneWithoutTransition(std::string name, Shared<LoadArgs> args = {});
  static void ReloadCurrentScene();
  /// Routines for `Transition`. The second starts `LoadTimer`.
  static Routine LoadScene(std::string title);
  static Routine LoadSceneTimed(std::string title);
  /// Swaps the scenes, with no fade.
  static void Load(std::string name);

  static float GetTimeSpentInScene() { return timeSpentInScene_; }
  static bool GetIsFirstLoad() { return isFirstLoad_; }
  static bool IsPreviousSceneTitleScreen() { return PreviousSceneName.ends_with("Start"); }
  static bool IsLoadingScreenVisible();
  static Stopwatch& TimeToLoadSceneStopwatch() { return Instance()->timeToLoadSceneStopwatch_; }

  /// Blocks input and starts timing the way into a location; the next transition reports it.
  static void PrepareEnterLocation(std::string location, std::optional<std::string> district);
  static void FinishEnterLocation();

  /// Counters that are reported when the app pauses.
  static void AddTrackedEvent(const std::string& identifier, int count);
  static void SendTrackedEvents();

  void BlockInput();
  /// Hides the loading screen and gives input back, at once.
  void InstaClear();
  void InstaShow();

  /// The single-icon style, which the transitions do not use: the settings' icon material and animation.
  void SetIconMaterialStandalone();
  /// Shows a random frame of that animation, and goes back to the themed style.
  void SetRandomIconStandalone();
  /// Chooses the themed style.
  void SetIconMaterial();
  /// In the themed style, a theme of the settings' at random, as each change of scene shows.
  void SetRandomIcon();
  /// Each sets only the alpha, of the quad's "_TintColor" or of the icon's "_Color".
  void SetQuadAlpha(float alpha);
  void SetIconAlpha(float alpha);
  /// Fades the quad and the icon as `FadeWhite` fades the flash, in one half.
  Routine FadeAlpha(float startAlpha, float endAlpha, Fade fade, bool isLastFade);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnAppPause(bool paused) override;

 private:
  void Tick() override;

  Routine RunTransition(Routine load, bool skipFadeout);
  Routine LoadOnceCopiedAhead(std::string name);
  void RaiseWithLoadArgs(const Event<Shared<LoadArgs>>& event);
  void OnSceneLoaded(const std::string& name);
  void OnSceneUnloaded(const std::string& name);
  static void TrackSceneExit(bool suspending);
  static void UnblockTouches();

  void SetUpLoadingScreen();
  void TickLoadingScreen();
  void FindAndAttachToGUICamera();
  float BackgroundAlpha() const;
  bool IsFullyShown() const { return BackgroundAlpha() == 1; }
  Routine FadeWhite(Fade fade);
  /// A theme, shown with no flash.
  void ShowAtOnce();
  void SetRandomIconWexo();
  static void SetMeshOn(const Ref<SvgMeshInterface>& part, const SVGMeshResource::Reference& reference);
  uint64_t& ThemeChance();
  /// What a clearing half does at each step, as far as `t`.
  void EndOfFadeStep(Fade fade, float t);
  LoadingManagerSettings& Settings();
  void ShowHappyFace();
  void SetFadeQuadAlpha(float alpha);
  void SetWexoLoadingGraphicsActive(bool active);
  void WakeViewWhileShown();

  static inline Ref<LoadingManager> instance_;
  static inline float timeSpentInScene_ = 0;
  static inline bool isFirstLoad_ = false;
  static inline std::string waitForSceneUnloadName_;
  static inline std::string enterLocation_;
  static inline std::optional<std::string> enterDistrict_;
  static inline bool finishEnterLocation_ = false;
  static inline bool hasEnteredLocation_ = false;

  static inline PropertyId iconMaterialColorPropertyID_, quadMaterialColorPropertyID_;

  Shared<LoadArgs> currentLoadArgs_;
  Stopwatch timeToLoadSceneStopwatch_;
  Table<std::string, int> eventDict_;
  bool started_ = false;
  bool hasSetup_ = false;  ///< The themed style is chosen.
  Ref<LoadingManagerSettings> settings_;
  int currentIconIndex_ = -1;
  Ref<Renderer> iconRenderer_;
  Ref<Canvas> canvas_;
  Ref<Camera> view_;  ///< The screen's own camera, which draws it over the scene.
  Shared<CharacterThemeAsset> currentTheme_;
  std::optional<uint64_t> themeChance_;  ///< Its own: which picture a change of scene shows moves no other draw.
};

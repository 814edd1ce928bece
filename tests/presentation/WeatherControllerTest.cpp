/*
 * Tests that weather is drawn per day, replaced or cleared with each call, and loaded from a data
 * file with strict limits. The fixture sets up a camera for effects to ride under and gives the
 * controller the shipped weather table. SetWeather makes a new draw each time it is called, so the
 * tests repeat it to measure how often an effect appears. A cleared effect leaves currentFx at
 * once, but its object lives until the scene's next tick.
 */
#include "presentation/WeatherController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

const std::filesystem::path kAssets = GORVO_SOURCE_DIR "/assets";
constexpr double kFrame = 1.0 / 60.0;

class WeatherControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camObject = scene.CreateObject("MainCamera");
    camObject->AddComponent<engine::Camera>();
    weather = scene.CreateObject("WeatherController")->AddComponent<WeatherController>();
    engine::Result<WeatherData> data = LoadWeatherData(kAssets);
    ASSERT_TRUE(data) << data.error();
    weather->weatherData = std::move(data.value());
  }
  // Changes only the fixture's value; the controller learns of the day when it is passed to
  // SetWeather.
  void SetDay(int d) { day = d; }

  engine::Scene scene{11};
  engine::GameObject* camObject = nullptr;
  int day = 1;
  WeatherController* weather = nullptr;
};

TEST_F(WeatherControllerTest, TheAuthoredTableHasSeveralEffects) {
  EXPECT_GE(weather->weatherData.lstWeatherEffect.size(), 2u);
}

TEST_F(WeatherControllerTest, OnlyDaysFromElevenOnGetWeatherAboutHalfTheTime) {
  struct Case {
    int day;
    bool mayHaveWeather;
  };
  constexpr int kDraws = 400;
  // Days 10 and 11 sit on either side of the boundary, and 1 and 40 lie well away from it.
  for (const Case c : {Case{1, false}, Case{5, false}, Case{10, false}, Case{11, true}, Case{40, true}}) {
    SCOPED_TRACE(c.day);
    SetDay(c.day);
    int withWeather = 0;
    std::map<std::string, int> picked;
    for (int i = 0; i < kDraws; ++i) {
      weather->SetWeather(day);
      if (engine::GameObject* fx = weather->currentFx()) {
        ++withWeather;
        // Counted by object name, so the effects in the table need distinct names for the size
        // check below to hold.
        ++picked[fx->name()];
        EXPECT_EQ(fx->transform().parent(), &camObject->transform()) << "rides under the main camera";
        EXPECT_NE(fx->GetComponent<engine::ParticleEmitter>(), nullptr);
      }
      scene.Tick(kFrame);  // the cleared effect goes at the end of the frame
    }
    if (!c.mayHaveWeather) {
      EXPECT_EQ(withWeather, 0);
      continue;
    }
    // Bounds of 160 and 240 around an expected 200. For 400 even draws the standard deviation is
    // 10, so they lie four deviations out and still catch a wrong chance.
    EXPECT_GT(withWeather, kDraws * 4 / 10);
    EXPECT_LT(withWeather, kDraws * 6 / 10);
    EXPECT_EQ(picked.size(), weather->weatherData.lstWeatherEffect.size()) << "every effect can be drawn";
  }
}

TEST_F(WeatherControllerTest, ANewDayAndClearWeatherRemoveTheEffect) {
  SetDay(20);
  // A Ref turns false once its object is destroyed, which lets the test see the destruction
  // without touching a dead pointer.
  engine::Ref<engine::GameObject> fx;
  // About half the draws on day 20 give nothing, so it repeats until one does. With a day below 11
  // this loop would never end.
  while (!fx) {
    weather->SetWeather(day);
    fx = weather->currentFx();
  }
  weather->ClearWeather();
  EXPECT_EQ(weather->currentFx(), nullptr);
  scene.Tick(kFrame);
  EXPECT_FALSE(fx) << "destroyed";

  while (!weather->currentFx()) weather->SetWeather(day);
  fx = weather->currentFx();
  SetDay(3);
  // Day 3 can draw no effect, so an empty currentFx here can only come from clearing the old one
  // before the day is considered.
  weather->SetWeather(day);
  EXPECT_EQ(weather->currentFx(), nullptr) << "a day without weather still clears yesterday's";
  scene.Tick(kFrame);
  EXPECT_FALSE(fx);
}

TEST(WeatherData, RefusalsNameTheFileAndThePath) {
  struct Case {
    const char* effect;
    const char* expected;
  };
  // Each effect has a single fault, because the whole error text is compared and a second
  // complaint would break the match. A number at the end of a path is an index from 0: in
  // [1,1,2,1] the bad value is startColor/2.
  const Case cases[] = {
      {R"({"name":"Rain","capacity":10,"rate":5,"lifetime":[2,1],"speed":[1,2],"size":[0.1,0.2]})",
       "data/weather.json: /lstWeatherEffect/0/lifetime: expected [min, max] with min <= max"},
      {R"({"name":"Rain","capacity":0,"rate":5,"lifetime":[1,2],"speed":[1,2],"size":[0.1,0.2]})",
       "data/weather.json: /lstWeatherEffect/0/capacity: expected an integer in [1, 2048]"},
      {R"({"name":"Rain","capacity":10,"rate":5,"lifetime":[1,2],"speed":[1,2],"size":[0.1,0.2],
           "startColor":[1,1,2,1]})",
       "data/weather.json: /lstWeatherEffect/0/startColor/2: expected a number in [0, 1]"},
      {R"({"name":"Rain","capacity":10,"rate":5,"lifetime":[1,2],"speed":[1,2],"size":[0.1,0.2],
           "sortingLayer":"Sky"})",
       "data/weather.json: /lstWeatherEffect/0/sortingLayer: expected a sorting layer of the project"},
      {R"({"name":"Rain","capacity":10,"rate":5,"lifetime":[0,1],"speed":[1,2],"size":[0.1,0.2]})",
       "data/weather.json: /lstWeatherEffect/0/lifetime/0: expected a number in (0, 600]"},
      {R"({"name":"Rain","capacity":10,"rate":9.2e18,"lifetime":[1,2],"speed":[1,2],"size":[0.1,0.2]})",
       "data/weather.json: /lstWeatherEffect/0/rate: expected a number in [0, 10000]"},
      {R"({"name":"Rain","capacity":10,"rate":5,"lifetime":[1,2],"speed":[1,2],"size":[0.1,9.2e18]})",
       "data/weather.json: /lstWeatherEffect/0/size/1: expected a number in (0, 100]"},
      {R"({"name":"Rain","capacity":10,"rate":5,"lifetime":[1,2],"speed":[1,2],"size":[0.1,0.2],
           "gravity":[0,-9.2e18]})",
       "data/weather.json: /lstWeatherEffect/0/gravity/1: expected a number in [-1000, 1000]"},
  };
  for (const Case& c : cases) {
    engine::testing::ScratchDirectory assets;
    // Wraps the effect as the only item of the list, hence the index 0 in the expected paths.
    assets.Write("data/weather.json", std::string(R"({"lstWeatherEffect":[)") + c.effect + "]}");
    engine::Result<WeatherData> loaded = LoadWeatherData(assets.path());
    ASSERT_FALSE(loaded) << c.expected;
    EXPECT_EQ(loaded.error(), c.expected);
  }
}

}  // namespace
}  // namespace gorvo

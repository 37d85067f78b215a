// Joins the platform, the shell and the levels.
#include <cstdlib>
#include <iostream>
#include <random>

#include "levels/catalogue.h"
#include "nature/random_number.h"
#include "platform/art/art_library.h"
#include "platform/embedded_assets.h"
#include "platform/file_store.h"
#include "platform/house_adverts.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_sound.h"
#include "shell/mainclass.h"

// The try block takes in the whole body, so an exception during set-up or play ends as one line on
// the error stream and a failing exit code.
int main() try {
    using namespace harlowmere;

    // The order of these locals matters: art keeps a reference to assets, and locals are destroyed
    // in reverse, so assets outlives it.
    const AssetTable assets(embeddedFiles());
    ArtLibrary art(assets);
    SdlHost host(assets.progress());
    SdlSound sound(assets);
    FileStore store(SdlHost::dataFolder());
    Stage stage(art);
    HouseAdverts adverts(stage);

    const Services services{
        .assets = assets, .application = host, .sound = sound, .store = store, .adverts = adverts};
    // Seeded once for each run, and the level factory draws from this source.
    const Random random = randomNumber::seeded(std::random_device()());
    stage.content().addChild(std::make_shared<Mainclass>(stage, services, levelFactory(stage, random)));
    host.run(stage);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "harlowmere: " << error.what() << '\n';
    return EXIT_FAILURE;
}

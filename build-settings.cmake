# The settings a release of the game is built with: who makes it, its home page and the external
# pages its buttons open. The desktop, package and browser builds all read them from here (or from
# the file named by -DWORDWYRM_BUILD_SETTINGS=FILE).
#
# Every value is empty until the game's maker fills it in. A page that is not set is never offered:
# its button is hidden (the social pages, the settings screen's survey), or the rating prompt thanks
# the player without opening anything. A build without a home page or a maintainer says so on its
# version line, and its package and metadata leave those fields out.
#
# Pages must be https:// addresses; no others are ever opened.

# Who makes and packages the game, as "Name <address>" (the package's maintainer, the metadata's
# developer contact).
set(WORDWYRM_MAINTAINER "")
# The game's home page, named in its desktop metadata and its package.
set(WORDWYRM_HOMEPAGE_URL "")

# The game's details page in an app store, offered by the rating prompt to a player who enjoys the
# game; {0} stands for the package identifier (WORDWYRM_PACKAGE_ID).
set(WORDWYRM_STORE_URL "")
# The feedback form the rating prompt offers a player who is not enjoying the game.
set(WORDWYRM_FEEDBACK_NEGATIVE_URL "")
# The feedback survey of the settings screen.
set(WORDWYRM_FEEDBACK_SURVEY_URL "")
# The game maker's pages on Facebook, Twitter and Instagram.
set(WORDWYRM_SOCIAL_URL_1 "")
set(WORDWYRM_SOCIAL_URL_2 "")
set(WORDWYRM_SOCIAL_URL_3 "")

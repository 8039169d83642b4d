# The build settings of the test programs that play a build with every page set.
set(WORDWYRM_STORE_URL "https://store.test/details?id={0}")
set(WORDWYRM_FEEDBACK_NEGATIVE_URL "https://forms.test/feedback")
set(WORDWYRM_FEEDBACK_SURVEY_URL "https://forms.test/survey")
set(WORDWYRM_SOCIAL_URL_1 "https://social.test/facebook")
set(WORDWYRM_SOCIAL_URL_2 "https://social.test/twitter")
set(WORDWYRM_SOCIAL_URL_3 "https://social.test/instagram")

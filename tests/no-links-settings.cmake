# The build settings of the test programs that play a build which sets no page.

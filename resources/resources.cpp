// The embedded images are compiled by qt_add_resources into an object library
// that travels with this one; this unit only gives the library a body.

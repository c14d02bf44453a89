// The string pack's class registration with the object broker.
#ifndef ZYNVEXAU_CLASSREGISTRATION_H
#define ZYNVEXAU_CLASSREGISTRATION_H

namespace nZYNKESH100 {
class tObject;
class tClassImplementation;
}  // namespace nZYNKESH100

namespace nZYNVEXA100 {

// Builds ___myClassImplementation in place and leaves its destruction as an
// exit callback; the callback registration's result (0 registered, 1 not).
// A record whose exit callback could not be registered is withdrawn at once.
int initializeClassRegistration();

// The record as built: ___myClassImplementation, or the program's copy of
// it where the program reads a copy (classRegistration.cpp).
const nZYNKESH100::tClassImplementation* classRecord();

// Whether a class ID is the string pack's: the address of ___classID, or of
// the program's copy of it where the record was built in the program's copy.
bool isStringPackClassID(const unsigned long* classID);

// Destroys the record in place, once however often it runs.
void removeClassRegistration();

// Whether removeClassRegistration has destroyed the record.
bool classRegistrationRemoved();

// The creation and destruction functions that the record hands the broker.
nZYNKESH100::tObject* createStringPack(long& status);
void destroyStringPack(nZYNKESH100::tObject* object, long& status);

}  // namespace nZYNVEXA100

#endif

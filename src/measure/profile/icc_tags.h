#pragma once

// Profile tags this system writes that the profile library has no type for:
// the video-card gamma table ('vcgt') and the monitor's make and model
// ('mmod'), in the layouts desktop colour management reads. Each tag reads
// and writes itself through a CIccIO, with the type signature first.

#include "measure/profile/icc_io.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using icTagTypeSignature = uint32_t;
constexpr icTagTypeSignature icSigVcgtType = 0x76636774; // 'vcgt'
constexpr icTagTypeSignature icSigMmodType = 0x6D6D6F64; // 'mmod'

enum icValidateStatus : int {
    icValidateOK = 0,
    icValidateWarning = 1,
    icValidateNonCompliant = 2,
    icValidateCriticalError = 3,
};

// The base of the tag types.
class CIccTag
{
public:
    virtual ~CIccTag() = default;

    virtual std::unique_ptr<CIccTag> NewCopy() const = 0;
    virtual icTagTypeSignature GetType() const = 0;
    virtual bool IsArrayType() { return false; }
    virtual bool IsMBBType() { return false; }
    virtual const char *GetClassName() const = 0;
    virtual void *GetExtension() { return nullptr; }
    virtual bool IsSupported() { return true; }
    // `size` is the tag's length in the profile, signature included.
    virtual bool Read(uint32_t size, CIccIO *io) = 0;
    virtual bool Write(CIccIO *io) = 0;
    virtual void Describe(std::string &description) = 0;
    // A reserved word other than 0 is a warning, added to `report`.
    virtual icValidateStatus Validate(std::string &report) const;

protected:
    // The reserved word that follows the type signature.
    uint32_t m_nReserved = 0;
};

// Contents of a vcgt tag. For entries of 2 bytes the table holds host-order
// 16-bit values.
struct icvcgtstruct
{
    uint32_t tagType = 0; // 0 = table
    uint16_t channels = 0;
    uint16_t entryCount = 0;
    uint16_t entrySize = 0; // bytes per entry, 1 or 2
    uint8_t *table = nullptr; // channels * entryCount * entrySize bytes, channel after channel
};

// The video card's gamma table.
class CIccTagvcgt : public CIccTag
{
public:
    CIccTagvcgt() = default;
    CIccTagvcgt(const CIccTagvcgt &other) = default;
    CIccTagvcgt &operator=(const CIccTagvcgt &other) = default;

    std::unique_ptr<CIccTag> NewCopy() const override;
    icTagTypeSignature GetType() const override { return icSigVcgtType; }
    const char *GetClassName() const override { return "CIccTagvcgt"; }
    // False unless the table type is 0 and the whole table was read; an entry
    // size other than 1 or 2 has no layout and is refused. The tag is
    // unchanged when reading fails.
    bool Read(uint32_t size, CIccIO *io) override;
    // False without IO, when a write fails, when the table type is not 0, or
    // for an entry size other than 1 or 2.
    bool Write(CIccIO *io) override;
    void Describe(std::string &description) override;

    // Takes the counts and copies the table (none when a count is 0); the
    // table type becomes 0.
    void SetVCGT(const icvcgtstruct &contents);
    // False when the table type is not 0; otherwise fills the counts and
    // copies the table into `contents->table` when it is not null.
    bool GetVCGT(icvcgtstruct *contents) const;

private:
    uint32_t m_tagType = 0;
    uint16_t m_channels = 0;
    uint16_t m_entryCount = 0;
    uint16_t m_entrySize = 0;
    std::vector<uint8_t> m_table;
};

// Contents of an mmod tag.
struct icmmodstruct
{
    uint32_t manufacturer = 0;
    uint32_t model = 0;
    uint32_t serialNumber = 0;
    uint32_t manufactureDate = 0;
    uint32_t reserved1 = 0;
    uint32_t reserved2 = 0;
    uint32_t reserved3 = 0;
    uint32_t reserved4 = 0;
};

// The monitor's make and model.
class CIccTagmmod : public CIccTag
{
public:
    CIccTagmmod() = default;
    // Copies the eight values; the reserved word after the signature stays 0.
    CIccTagmmod(const CIccTagmmod &other);
    CIccTagmmod &operator=(const CIccTagmmod &other);

    std::unique_ptr<CIccTag> NewCopy() const override;
    icTagTypeSignature GetType() const override { return icSigMmodType; }
    const char *GetClassName() const override { return "CIccTagmmod"; }
    // True when every read succeeded, whatever the tag size.
    bool Read(uint32_t size, CIccIO *io) override;
    bool Write(CIccIO *io) override;
    void Describe(std::string &description) override;

    void Setmmod(const icmmodstruct &contents) { m_contents = contents; }
    bool Getmmod(icmmodstruct *contents) const;

private:
    icmmodstruct m_contents;
};

#pragma once

// The editor's settings and cache in folders of the test's own while a scope lives.
// ConfigFolderScope points XDG_CONFIG_HOME there (QSettings' own and the editor's settings
// file both follow it on Unix; on Windows the settings are the registry's, under the
// organisation name the test gives), CacheFolderScope XDG_CACHE_HOME (the cell fonts' cache).
// OrganisationScope gives the program the names under which it remembers anything.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

class XdgFolderScope {
public:
    explicit XdgFolderScope(const char* variable)
        : variable_(variable), old_(qgetenv(variable)), had_(qEnvironmentVariableIsSet(variable))
    {
        qputenv(variable_, folder_.path().toUtf8());
    }
    ~XdgFolderScope()
    {
        if (had_)
            qputenv(variable_, old_);
        else
            qunsetenv(variable_);
    }
    XdgFolderScope(const XdgFolderScope&) = delete;
    XdgFolderScope& operator=(const XdgFolderScope&) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    const char* variable_;
    QByteArray old_;
    bool had_;
};

class ConfigFolderScope : public XdgFolderScope {
public:
    ConfigFolderScope() : XdgFolderScope("XDG_CONFIG_HOME") {}
};

class CacheFolderScope : public XdgFolderScope {
public:
    CacheFolderScope() : XdgFolderScope("XDG_CACHE_HOME") {}
};

class OrganisationScope {
public:
    explicit OrganisationScope(const QString& name) : old_(QCoreApplication::organizationName())
    {
        QCoreApplication::setOrganizationName(name);
    }
    ~OrganisationScope() { QCoreApplication::setOrganizationName(old_); }
    OrganisationScope(const OrganisationScope&) = delete;
    OrganisationScope& operator=(const OrganisationScope&) = delete;

private:
    QString old_;
};
